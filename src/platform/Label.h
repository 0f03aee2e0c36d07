// A text label that can size itself to its caption and reports a left
// click. An auto-sized label aligned right keeps its right edge when the
// caption changes; any other keeps its left edge. A disabled label is drawn
// engraved (grey over a light copy one pixel down and right) and reports
// nothing.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const QString& caption, QWidget* parent);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    // Sets the text and, when auto-sized, fits the label to it.
    void setCaption(const QString& caption);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    bool autoSize_ = true;
    bool pressed_ = false;
};
