#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ExportPanel;
}
class QLabel;
class RecordGridView;
class TextGridModel;

// The content of the spreadsheet export windows: a banner with the export, guide and exit
// pictures, the grid of the records, and a status line with the hint of the picture under
// the mouse. The window decides what the pictures do.
class ExportPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExportPanel(QWidget *parent = nullptr);
    ~ExportPanel() override;

    void setGrid(TextGridModel *grid);
    RecordGridView *grid() const;
    QLabel *status() const;

signals:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

private:
    std::unique_ptr<Ui::ExportPanel> ui;
};
