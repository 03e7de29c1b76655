#pragma once

#include <QLabel>

// A picture or a text that acts as a button: it never takes the focus, so clicking it does
// not run the focused field's leave handler, and it tells when it is pressed, released and
// clicked.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool down = false;
};
