/*
 * Builds each guide text as a list of Italian paragraphs, composed from smaller lists so that a
 * passage used in several guides is written only once. The member guide is its own ten paragraphs
 * followed by the whole journal guide. The overview wraps the member and report guides between an
 * opening pair and a closing group of four. The two export guides each add one opening paragraph
 * to a shared closing pair. The ...Text functions join a list into one string, and allGuides pairs
 * each list with its title for the printed manual. No function keeps state and each call rebuilds
 * its lists, so they can be called in any order and any number of times.
 */
#include "app/GuideTexts.h"

namespace GuideTexts {

namespace {

// The members archive, told in the member form's guide and again in the overview.
QStringList memberOwnParagraphs() {
    // Ten paragraphs: the fields of a member card, renewal deadlines and the two deadline lists,
    // adding and editing a card, taking a photo with the webcam, fitting and reloading photos,
    // attachments, duplicating a card, the code checks and the e-mail button, searching, and
    // printing and export. Their order here is the order they keep both in the member guide and
    // inside the overview.
    return {
        QStringLiteral(
            "L'applicazione Viridara Redo consente di schedare in modo dettagliato tutti i soci "
            "dell'associazione: per ciascuno si possono registrare nome e cognome, numero di "
            "tessera, quota associativa, luogo e data di nascita, codice fiscale, partita IVA, "
            "indirizzo, qualifiche, carica ricoperta, IBAN, numero di telefono e indirizzo "
            "e-mail."),
        QStringLiteral(
            "Ogni scheda riporta la data della prossima scadenza dell'iscrizione insieme al "
            "numero di giorni di preavviso con cui si desidera esserne avvisati. Il pulsante "
            "Scadenze elenca le iscrizioni in scadenza o già scadute, mentre il pulsante Scaduti "
            "mostra soltanto quelle già scadute."),
        QStringLiteral(
            "Per inserire una nuova scheda è sufficiente premere il pulsante Nuovo, compilare i "
            "campi, caricare eventualmente la foto del socio e premere Salva. Per modificare una "
            "scheda esistente occorre richiamarla con le frecce di scorrimento oppure con la "
            "funzione Trova, apportare le modifiche desiderate e premere Salva."),
        QStringLiteral(
            "La foto del socio può essere scattata direttamente con la WebCam: premere il "
            "pulsante Acquisisci foto per aprire la finestra di acquisizione, quindi Accendi "
            "WebCam per avviare la telecamera, scattare la foto e premere Importa foto acquisita "
            "per inserirla nella scheda. Infine premere Salva per registrare la scheda insieme "
            "alla foto."),
        QStringLiteral(
            "La foto viene adattata alle dimensioni del riquadro di anteprima; facendo clic "
            "sull'icona della lente d'ingrandimento la si visualizza a tutto schermo. La foto "
            "può anche essere salvata su disco, ritoccata con un programma di grafica e "
            "ricaricata con il pulsante Carica foto; allo stesso modo si può caricare una foto "
            "in formato JPEG scattata con una fotocamera digitale."),
        QStringLiteral(
            "Oltre alla foto, a ogni scheda si possono allegare file esterni di qualsiasi tipo, "
            "ad esempio la scansione della carta d'identità del socio o altri documenti, "
            "ciascuno accompagnato da una breve descrizione. I file allegati si aprono in "
            "qualsiasi momento con il pulsante Apri."),
        QStringLiteral(
            "Il pulsante Duplica velocizza l'inserimento di un nuovo socio con dati simili a "
            "quelli di un socio già in archivio, ad esempio un familiare: richiamare la scheda "
            "esistente, premere Duplica, modificare i campi che cambiano, caricare "
            "eventualmente una nuova foto e premere Salva."),
        QStringLiteral(
            "Appositi pulsanti consentono di controllare la correttezza del codice fiscale, "
            "dell'IBAN e della partita IVA; per una partita IVA valida viene indicato anche "
            "l'ufficio provinciale che l'ha rilasciata. Il pulsante accanto al campo e-mail "
            "apre il programma di posta elettronica con l'indirizzo del socio già inserito."),
        QStringLiteral(
            "La funzione Trova permette di ricercare i soci applicando uno o più filtri "
            "contemporaneamente, ad esempio per qualifica, per città di residenza o per una "
            "parola contenuta nelle note."),
        QStringLiteral(
            "La scheda di ciascun socio può essere visualizzata in anteprima e stampata, con o "
            "senza foto. L'intero archivio può inoltre essere esportato in un file di Microsoft "
            "Excel, leggibile da qualsiasi programma in grado di aprire i file con estensione "
            ".XLS."),
    };
}

// The paragraph shared by both export guides after their own opening.
QStringList exportSharedParagraphs() {
    // Two paragraphs that follow each export guide's own opening one: clicking the spreadsheet
    // icon in the grid window, then saving the file under any name.
    return {
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, è sufficiente fare "
            "clic sull'icona di Excel: il file .XLS con i dati dell'archivio viene creato "
            "immediatamente e, rispondendo Sì alla domanda che segue, viene aperto con il "
            "programma predefinito."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul disco con il nome che si "
                       "preferisce."),
    };
}

} // namespace

// Thirteen paragraphs in the order of the work: choosing the year, entering and duplicating a
// movement, deadlines, payer and beneficiary, attachments, saving, marking a payment as paid,
// searching, the deadline list, and printing or export. The same list is returned on its own and
// again as the tail of the member guide.
QStringList journalGuideParagraphs() {
    return {
        QStringLiteral(
            "L'applicazione Registrazione Movimenti è l'ambiente in cui si registrano tutti i "
            "pagamenti in entrata e in uscita che confluiscono nella primanota di cassa "
            "dell'associazione."),
        QStringLiteral(
            "La prima operazione da effettuare è la scelta dell'anno solare a cui si riferisce "
            "il pagamento: dopo averlo indicato, premere il pulsante Apri per accedere alla "
            "finestra di registrazione dei movimenti."),
        QStringLiteral(
            "Per inserire una nuova scheda premere il pulsante Nuovo, indicare se si tratta di "
            "un'entrata o di un'uscita e digitare l'importo in euro. La data dell'operazione è "
            "impostata sulla data odierna, ma può essere modificata, ad esempio con il giorno in "
            "cui il pagamento viene saldato."),
        QStringLiteral(
            "Il campo della causale deve indicare con precisione il motivo del pagamento, mentre "
            "il campo promemoria accoglie gli eventuali dettagli aggiuntivi."),
        QStringLiteral(
            "Il pulsante Duplica consente di registrare un movimento simile a uno già "
            "archiviato nello stesso anno: richiamare il movimento esistente con le frecce di "
            "scorrimento o con la funzione Trova, premere Duplica, modificare i campi necessari "
            "e premere Salva."),
        QStringLiteral(
            "La data di scadenza va indicata insieme al numero di giorni di preavviso: grazie a "
            "questi dati il programma può elencare i pagamenti in scadenza e quelli scaduti e "
            "non ancora saldati."),
        QStringLiteral(
            "I dati del Pagatore e del Beneficiario possono essere digitati oppure importati "
            "dall'archivio dei soci con i pulsanti posti a destra dei rispettivi campi. Altri "
            "pulsanti consentono di controllare il codice fiscale e la partita IVA del "
            "pagatore."),
        QStringLiteral(
            "La funzione Allega file permette di allegare a ogni movimento fino a tre file di "
            "qualsiasi tipo, ad esempio la scansione di una ricevuta di pagamento o documenti "
            "relativi al pagatore o al beneficiario."),
        QStringLiteral(
            "Dopo aver compilato tutti i campi, premere il pulsante Salva per archiviare la "
            "scheda del movimento."),
        QStringLiteral(
            "Quando un pagamento in entrata o in uscita viene saldato, è sufficiente richiamare "
            "la scheda del movimento con la funzione Trova o con le frecce di scorrimento, "
            "spuntare la casella Saldato e salvare."),
        QStringLiteral(
            "La funzione Trova consente di ricercare i movimenti applicando più filtri "
            "contemporaneamente, ad esempio per trovare tutti i pagamenti destinati a un "
            "beneficiario oppure quelli con una determinata tariffa."),
        QStringLiteral(
            "Il pulsante contraddistinto dall'icona di un orologio elenca i pagamenti in "
            "scadenza o già scaduti e non ancora saldati; con un doppio clic su una riga "
            "dell'elenco si richiama la scheda del movimento corrispondente."),
        QStringLiteral(
            "La scheda informativa di ogni movimento può essere stampata, e l'intero archivio "
            "dell'anno può essere esportato in un foglio di Microsoft Excel."),
    };
}

// Because the member guide is composed from the journal list, an edit to a journal paragraph
// changes the journal guide, the member guide and the overview at once.
QStringList memberGuideParagraphs() {
    // Member paragraphs first, then the journal ones: 10 + 13 = 23, so the journal guide sits at
    // indices 10 to 22.
    return memberOwnParagraphs() + journalGuideParagraphs();
}

// Four paragraphs on the yearly journal summary: what it shows, choosing a reason and a period
// (leaving the reason empty lists every movement), the columns with the totals and balance, and
// printing.
QStringList reportGuideParagraphs() {
    return {
        QStringLiteral(
            "L'applicazione Primanota e Ziziduze consente di visualizzare e stampare il registro "
            "di primanota dell'associazione per i movimenti in entrata e in uscita registrati "
            "in ciascun anno solare, con l'elenco delle operazioni, il totale degli incassi, il "
            "totale delle spese e il saldo, positivo o negativo, dato dalla differenza tra "
            "entrate e uscite."),
        QStringLiteral(
            "Per ottenerlo è sufficiente indicare una causale insieme alla data di inizio e alla "
            "data di fine del periodo e premere il pulsante Visualizza riepilogo. Per elencare "
            "tutti i movimenti, qualunque sia la loro causale, basta scegliere il periodo senza "
            "indicare alcuna causale."),
        QStringLiteral(
            "Ogni riga del riepilogo riporta il tipo di movimento (entrata o uscita), la "
            "causale, la data dell'operazione, il pagatore, il beneficiario e l'importo; in "
            "fondo all'elenco compaiono il totale delle entrate, il totale delle uscite e il "
            "saldo tra le due."),
        QStringLiteral(
            "Il registro di primanota può essere stampato su carta con l'apposito pulsante di "
            "stampa."),
    };
}

QStringList overviewParagraphs() {
    // Two opening paragraphs on what the program is for and who it suits.
    QStringList paragraphs{
        QStringLiteral(
            "Tarvello è un software facile e intuitivo che consente di creare uno schedario "
            "dettagliato dei soci di un circolo, di un club o di un'associazione, di tenere "
            "sotto controllo le scadenze delle iscrizioni con un avviso quando si avvicinano e "
            "di registrare tutte le entrate e le uscite di denaro, così da avere la primanota "
            "sempre aggiornata e conoscere in ogni momento il saldo di cassa."),
        QStringLiteral(
            "Il programma è quindi adatto a qualsiasi associazione che desideri tenere insieme "
            "la primanota e un registro dei soci completo di foto, con l'elenco delle iscrizioni "
            "da rinnovare."),
    };
    // The member guide already carries the journal guide, so it is not added again here; after the
    // report guide this makes 2 + 23 + 4 = 29 paragraphs.
    paragraphs += memberGuideParagraphs();
    paragraphs += reportGuideParagraphs();
    // Four closing paragraphs: use on a local network, running from a USB stick and copying the
    // folder as a backup, the access password, and a closing summary; 29 + 4 = 33 in all.
    paragraphs += QStringList{
        QStringLiteral(
            "Il programma può essere utilizzato anche in una rete locale, per condividere gli "
            "archivi tra più postazioni di lavoro."),
        QStringLiteral(
            "Tarvello funziona anche da una chiavetta USB: basta copiare la cartella del "
            "programma sulla chiavetta e avviare l'applicazione da lì. Copiare la cartella su "
            "un disco esterno è inoltre il modo più rapido per fare una copia di sicurezza di "
            "tutti i dati."),
        QStringLiteral(
            "L'accesso al programma è protetto da una password che l'utente può cambiare tutte "
            "le volte che lo desidera. Per il primo accesso dopo l'installazione si usa la "
            "password iniziale benvenutoadmin, che conviene sostituire subito con una password "
            "di propria scelta."),
        QStringLiteral(
            "Tarvello è il programma ideale per ogni ente, circolo o associazione che cerchi uno "
            "strumento rapido per gestire le schede dei soci, il bilancio e le scadenze delle "
            "iscrizioni, e si impara a usare in pochissimo tempo."),
    };
    return paragraphs;
}

// Both export guides end with the same pair of paragraphs, so an edit to exportSharedParagraphs
// changes both of them.
QStringList membersExportGuideParagraphs() {
    // One opening paragraph on exporting the member cards to a spreadsheet file, then the shared
    // pair: three paragraphs in all.
    return QStringList{QStringLiteral(
               "Il pulsante Esporta archivio consente di esportare le schede dei soci in un "
               "foglio di lavoro di Microsoft Excel, che può essere aperto da qualsiasi "
               "programma in grado di leggere i file .XLS, come Microsoft Office, LibreOffice o "
               "OpenOffice.")} +
           exportSharedParagraphs();
}

QStringList journalExportGuideParagraphs() {
    // Same shape as the member export, with an opening about the movements of one calendar year
    // instead.
    return QStringList{QStringLiteral(
               "Il pulsante Esporta archivio consente di esportare tutti i movimenti in entrata "
               "e in uscita registrati in un anno solare in un foglio di lavoro di Microsoft "
               "Excel, che può essere aperto da qualsiasi programma in grado di leggere i file "
               ".XLS, come Microsoft Office, LibreOffice o OpenOffice.")} +
           exportSharedParagraphs();
}

QString joinParagraphs(const QStringList &paragraphs) {
    // QStringList::join puts the separator only between items: {"A", "B"} gives A, CR LF CR LF, B;
    // a single paragraph comes back unchanged, and an empty list gives an empty string.
    return paragraphs.join(paragraphSeparator);
}

// Each ...Text function rebuilds its paragraph list and joins it into one string, so the joined
// text and the list that allGuides returns come from the same source.
QString overviewText() {
    return joinParagraphs(overviewParagraphs());
}
// 23 paragraphs, so 22 separators between them.
QString memberGuideText() {
    return joinParagraphs(memberGuideParagraphs());
}
// 13 paragraphs and 12 separators; the same text also forms the last part of memberGuideText.
QString journalGuideText() {
    return joinParagraphs(journalGuideParagraphs());
}
QString reportGuideText() {
    return joinParagraphs(reportGuideParagraphs());
}
QString membersExportGuideText() {
    return joinParagraphs(membersExportGuideParagraphs());
}
QString journalExportGuideText() {
    return joinParagraphs(journalExportGuideParagraphs());
}

// Six guides, in print order: the manual numbers its contents 1 to 6 in this order and starts each
// one on its own page. The journal paragraphs appear here as their own guide and again inside the
// member guide and the overview.
QList<Guide> allGuides() {
    return {
        {overviewTitle, overviewParagraphs()},
        {memberGuideTitle, memberGuideParagraphs()},
        {journalGuideTitle, journalGuideParagraphs()},
        {reportGuideTitle, reportGuideParagraphs()},
        {membersExportGuideTitle, membersExportGuideParagraphs()},
        {journalExportGuideTitle, journalExportGuideParagraphs()},
    };
}

} // namespace GuideTexts
