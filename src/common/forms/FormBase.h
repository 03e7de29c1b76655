#pragma once

#include <QDialog>
#include <QWidget>

// A window of which the program keeps one instance from start to end, shown and hidden.
// FormShow runs each time the window is really shown (not when it comes back from being
// minimised); FormClose runs when it is closed, after which it is hidden.
class SingleForm : public QWidget {
    Q_OBJECT
public:
    explicit SingleForm(QWidget *parent = nullptr);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// A dialog created for one use. It has no default button, so Return never presses a
// button by itself, and Esc does not close it.
class TarvelloDialog : public QDialog {
    Q_OBJECT
public:
    explicit TarvelloDialog(QWidget *owner);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
