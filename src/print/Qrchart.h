// The payment chart: a hidden report form whose bands the report engine
// lays out from the grid and entry fields of the window that holds the
// table (seen through PaymentChartSource).
#pragma once

#include <QWidget>
#include <array>

class PaymentChartSource;
class TQuickReport;
class TQRBand;
class TQRLabel;
class TQRShape;
class TQRSysData;

// The grid row the next detail line is read from; reset at the start of
// every preparation.
extern int ReportRow;

class TQRPaymentChart : public QWidget {
    Q_OBJECT
public:
    explicit TQRPaymentChart(QWidget* parent = nullptr);

    // The window the handlers read; it must outlive every preparation.
    void setSource(const PaymentChartSource* source) { source_ = source; }
    const PaymentChartSource* source() const { return source_; }

    TQuickReport* Rep;

    TQRBand* Title;
    TQRLabel* lblTitle;
    TQRLabel* QRLabel5;
    TQRLabel* QRLabel7;
    TQRLabel* QRLabel2;
    TQRLabel* QRLabel11;
    TQRLabel* QRLabel9;
    TQRLabel* QRLabel6;
    TQRLabel* QRLabel1;
    TQRLabel* QRLabel8;
    TQRLabel* QRLabel10;

    TQRBand* PageHeader;
    TQRShape* QRShape3;
    TQRLabel* lbl1;
    TQRLabel* lblOne;
    TQRLabel* lbl2;
    TQRLabel* lblTwo;
    TQRLabel* lbl3;
    TQRLabel* lblThree;
    TQRShape* QRShape4;

    // On every page after the first, below the page header: the grid's
    // headings row again, in boxes like a detail line's.
    TQRBand* ColumnHeader;
    std::array<TQRShape*, 8> QRShapeHeading;
    std::array<TQRLabel*, 8> lblHeading;

    TQRBand* Detail;
    TQRShape* QRShape1;
    TQRShape* QRShape5;
    TQRShape* QRShape6;
    TQRShape* QRShape7;
    TQRShape* QRShape10;
    TQRShape* QRShape11;
    TQRShape* QRShape8;
    TQRShape* QRShape9;
    TQRLabel* lblColumn1;
    TQRLabel* lblColumn2;
    TQRLabel* lblColumn3;
    TQRLabel* lblColumn4;
    TQRLabel* lblColumn5;
    TQRLabel* lblColumn6;
    TQRLabel* lblColumn7;
    TQRLabel* lblColumn8;

    TQRBand* PageFooter;
    TQRShape* QRShape2;
    TQRLabel* QRLabel34;
    TQRLabel* QRLabel41;
    TQRLabel* QRLabel36;
    TQRLabel* QRLabel40;
    TQRSysData* QRDateTime;
    TQRSysData* QRPageNumber;  // "Page k of N" when there are several pages

    // Once prepared: the chart's name with the loan's figures as its header
    // shows them, "Chart of Monthly Payments (Loan Amount: $100000, …)".
    QString documentTitle() const;

    void RepBeforePrint(bool& PrintReport);
    void TitleBeforePrint(bool& PrintBand);
    void PageHeaderBeforePrint(bool& PrintBand);
    void ColumnHeaderBeforePrint(bool& PrintBand);
    void RepNeedData(bool& MoreData);

private:
    void createTitle();
    void createPageHeader();
    void createColumnHeader();
    void createDetail();
    void createPageFooter();
    const PaymentChartSource& chartSource() const;

    const PaymentChartSource* source_ = nullptr;
};

extern TQRPaymentChart* QRPaymentChart;
