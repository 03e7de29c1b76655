#include "dialogs/forms/TfrmCalendario.h"
#include "ui_TfrmCalendario.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/forms/CalendarTyping.h"
#include "dialogs/forms/DialogTargets.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmCalendario>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 253, 294, WindowStyle::Centre::Owner);
    WindowStyle::setVerticalGradient(this, Qt::white, QColor(0x5E, 0x56, 0x50));
    WindowStyle::centrePanel(this, ui->panContainer);
    // Month and day names in Italian whatever the system's language.
    ui->calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    ui->calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    // The dates a date field takes, with a four-digit year: the widget's own range reaches
    // back to 4714 BC.
    ui->calAppuntamenti->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // The calendar paints the days outside that range with the colour of its window brush,
    // which it would take from the dialog's gradient: a gradient has no colour, so they came
    // out black. A plain window colour greys them, as the calendar does in any window.
    QPalette plain = ui->calAppuntamenti->palette();
    plain.setColor(QPalette::Window,
                   QApplication::palette(ui->calAppuntamenti).color(QPalette::Window));
    ui->calAppuntamenti->setPalette(plain);
    typing = new CalendarTyping(ui->calAppuntamenti);

    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    FormCreate();
}

TfrmCalendario::~TfrmCalendario() = default;

void TfrmCalendario::FormCreate() {
    FormatSettings::applyProgramFormats();
    ui->calAppuntamenti->setSelectedDate(Clock::today());
}

void TfrmCalendario::btnImportaDataClick() {
    // A typed text that is no date stays in the calendar's editor, shown as such, and
    // nothing is written.
    if (!typing->apply())
        return;
    // Tags are compared as written: a tag with another case or a blank is nobody's.
    static const QStringList tags{QStringLiteral("datasca"), QStringLiteral("movimenti_data"),
                                  QStringLiteral("movimenti_scadenza")};
    const QString tag = ui->lblMemory->text();
    if (!tags.contains(tag, Qt::CaseSensitive))
        return;
    QLineEdit *field = DialogTargets::dateTarget(tag);
    if (!field)
        return;
    field->setText(FormatSettings::formatDate(ui->calAppuntamenti->selectedDate()));
    close();
}

void TfrmCalendario::btnAnnullaClick() {
    close();
}
