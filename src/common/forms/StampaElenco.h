#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The list print of the list windows: their rows, in the order the list shows them, under
// the window's title in the list-report design "Riepilogo dati", through the print dialog.
// An empty list prints the title and the footer around an empty body.
void StampaElenco(QWidget *parent, const QString &title, const QStringList &lines);
