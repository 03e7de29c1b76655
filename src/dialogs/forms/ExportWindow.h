#pragma once

#include "common/SpreadsheetFile.h"
#include "common/TextGridModel.h"
#include "common/forms/FormBase.h"

class ExportPanel;

// What the two spreadsheet export windows share: the grid of an archive's records, filled
// when the window is shown; the export of the grid into the window's file in the program
// folder, with its two questions and its failure message; the guide; and the exit.
class ExportWindow : public TarvelloDialog {
    Q_OBJECT
public:
    static inline const QString AskExport = QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
        "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
    static inline const QString AskOpen =
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                       "Si vuole aprire il file di Excel?");
    static inline const QString ExportFailure =
        QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                       "Accertarsi che il file di Excel non sia già aperto.");

    TextGridModel *grid() const { return gridModel; }
    ExportPanel *exportPanel() const { return panel; }
    // The export file in the program folder.
    QString exportPath() const;

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    explicit ExportWindow(QWidget *owner);

    struct Setup {
        QList<TextGridModel::Column> gridColumns;
        int designRows = 10;
        SpreadsheetFile::Layout file;
        QString guideTitle;
        QString guideText;
    };
    // Once the derived window's design is set up: fixed 862 x 560 on the screen's centre.
    void setUp(ExportPanel *exportPanel, Setup setup);

    // Fills the grid from the window's archive.
    void FormShow() override = 0;

private:
    ExportPanel *panel = nullptr;
    TextGridModel *gridModel = nullptr;
    Setup settings;
};
