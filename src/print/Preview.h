// The print preview window: the prepared chart, three zoom states, page
// keys, arrow-key scrolling and the one place the chart is printed from.
// For the payment schedule, a report of many pages, it also shows the page
// buttons and count, turns pages with the wheel, closes on Escape and says
// why printing failed.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;
class TExplorerButton;
class TQRPreview;

class TFmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFmPreview(QWidget* parent = nullptr);

    QWidget* Panel1;
    TExplorerButton* bbZoomOut;
    TExplorerButton* bbZoomW;
    TExplorerButton* bbZoomIn;
    QPushButton* bbPrev;
    QPushButton* bbNext;
    QLabel* Label1;
    TExplorerButton* bbPrint;
    TExplorerButton* bbClose;
    TQRPreview* QRPreview1;

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void bbZoomOutClick();
    void bbZoomWClick();
    void bbZoomInClick();
    void bbPrevClick();
    void bbNextClick();
    // Raises what the printer raises; the window then stays open.
    void bbPrintClick();
    void bbCloseClick();
    // The platform's dialog-key message for arrows, Tab, Enter and Escape;
    // true when the key is taken (which the arrows never are).
    bool CMDialogKey(int Key);

    // Where the window goes on activation: the screen's free area, or
    // maximised when nothing on the screen takes space from it.
    struct Placement {
        bool maximise = false;
        QRect frame;  // outer geometry when not maximised
    };
    static Placement placementFor(const QRect& screen, const QRect& available);

    // Whether the pages are the payment schedule's; the chart's otherwise.
    bool forSchedule() const { return forSchedule_; }
    void setForSchedule(bool schedule);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int pageCount() const;
    void showPageLabel();
    void firstPage();
    void lastPage();
    void focusIfPossible(QWidget* control);
    void moveRightEndButtons();
    void placeOnScreen();
    void placePageControls();
    // The wheel at either end of the page turns to the next or previous one.
    bool wheelTurnsPage(int delta);
    void printSchedule();

    bool buttonsAtRightEnd_ = false;
    bool forSchedule_ = false;
    int wheelDelta_ = 0;  // turned but not yet a whole step
};

extern TFmPreview* FmPreview;
