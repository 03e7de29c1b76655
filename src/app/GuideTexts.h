#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The guide texts that the guide window shows, and that the manual prints. Each text is a
// list of paragraphs; the window shows them joined by a blank line (CR LF CR LF).
// Shared paragraphs are written once, so the texts that repeat one another cannot drift.
namespace GuideTexts {

inline const QString paragraphSeparator = QStringLiteral("\r\n\r\n");

inline const QString overviewTitle = QStringLiteral("Uno sguardo a Tarvello.");
inline const QString memberGuideTitle = QStringLiteral("Applicazione Viridara Redo.");
inline const QString journalGuideTitle = QStringLiteral("Applicazione Registrazione Movimenti.");
inline const QString reportGuideTitle = QStringLiteral("Applicazione Primanota e Ziziduze.");
inline const QString membersExportGuideTitle =
    QStringLiteral("Esportazione archivio Redo in Microsoft Excel.");
inline const QString journalExportGuideTitle =
    QStringLiteral("Esportazione archivio movimenti in Microsoft Excel.");

// Start menu: 33 paragraphs.
QStringList overviewParagraphs();
// Member form: 23 paragraphs, the last 13 being the journal guide.
QStringList memberGuideParagraphs();
// Year chooser and movement form: 13 paragraphs.
QStringList journalGuideParagraphs();
// Journal-and-budget report: 4 paragraphs.
QStringList reportGuideParagraphs();
// The two spreadsheet exports: 3 paragraphs each, the last two shared.
QStringList membersExportGuideParagraphs();
QStringList journalExportGuideParagraphs();

QString joinParagraphs(const QStringList &paragraphs);

QString overviewText();
QString memberGuideText();
QString journalGuideText();
QString reportGuideText();
QString membersExportGuideText();
QString journalExportGuideText();

struct Guide {
    QString title;
    QStringList paragraphs;
};

// Every distinct guide text with its title (the year chooser and the movement form share
// one), in the order in which the manual prints them.
QList<Guide> allGuides();

} // namespace GuideTexts
