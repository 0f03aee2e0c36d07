// The About box: the maker's banner, address, promotional text and two
// links (web site and sales e-mail). A fresh box is built for every request
// and destroyed when it closes; see showAboutBoxFor.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class TExplorerButton;
class TUrlLabel;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Label9;
    TUrlLabel* UrlLabel2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label3;
    TUrlLabel* UrlLabel1;
    QLabel* Label1;
    QLabel* Label7;
    QLabel* Label10;
    QLabel* Label12;
    QLabel* Label2;
    TExplorerButton* BtnClose;

    void BtnCloseClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The box made at start-up with the other windows; it is never shown.
extern TAboutBox* AboutBox;

// Where a box of the given outer size goes so that it is centred over a
// window whose frame, in screen pixels, is mainFrame. Halves are taken by
// integer division truncating toward zero. Nothing keeps the box on screen.
QPoint aboutBoxPosition(const QRect& mainFrame, const QSize& boxFrame);

// The About request of the main window: builds a new box, centres it over
// mainWindow, shows it modally and destroys it when it closes. An exception
// while building or showing it still destroys the box, then propagates.
void showAboutBoxFor(QWidget* mainWindow);
