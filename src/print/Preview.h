// The print preview window: the prepared chart, three zoom states, page
// keys, arrow-key scrolling and the one place the chart is printed from.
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

protected:
    bool event(QEvent* event) override;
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

    bool buttonsAtRightEnd_ = false;
};

extern TFmPreview* FmPreview;
