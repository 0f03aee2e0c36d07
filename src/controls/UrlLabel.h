// A text label that works as a link: clicking it opens its URL (or, when the
// URL is blank, its own caption) in the program registered for that kind of
// address, and its right-button menu copies the caption. While the left
// button is held on it the text takes ActiveColor.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class QAction;
class QMenu;

class TUrlLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE setActiveColor)

public:
    explicit TUrlLabel(QWidget* owner = nullptr);
    ~TUrlLabel() override;

    QString URL() const { return FURL; }
    void setURL(const QString& url) { FURL = url; }

    QColor ActiveColor() const { return FActiveColor; }
    void setActiveColor(const QColor& color) { FActiveColor = color; }

Q_SIGNALS:
    // Raised by a left click, before the address is opened.
    void clicked();

protected:
    // A left-button release over the label; opens the target.
    virtual void Click();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CopyItemClick();

    QColor fontColor() const;
    void setFontColor(const QColor& color);

    QString FURL;
    QColor FNormalColor{Qt::black};
    QColor FActiveColor;
    QMenu* FCopyMenu = nullptr;
    QAction* FCopyItem = nullptr;
};
