<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GridPlaceholders</name>
    <message>
        <source> Loan / Rate</source>
        <translation> Kredit / Zins</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Kredit / Rate</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Die Anzahl der Jahre muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>The number of years must be greater than 0.</source>
        <translation>Die Anzahl der Jahre muss größer als 0 sein.</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>The plan is damaged: it is not a JSON document.</source>
        <translation>Der Plan ist beschädigt: Er ist kein JSON-Dokument.</translation>
    </message>
    <message>
        <source>The file is not a Tellarby plan.</source>
        <translation>Die Datei ist kein Tellarby-Plan.</translation>
    </message>
    <message>
        <source>The plan was written by a newer version of Tellarby.</source>
        <translation>Der Plan wurde mit einer neueren Version von Tellarby geschrieben.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 is missing.</source>
        <translation>Der Plan ist beschädigt: Der Schlüssel %1 fehlt.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 is not known.</source>
        <translation>Der Plan ist beschädigt: Der Schlüssel %1 ist unbekannt.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 appears twice.</source>
        <translation>Der Plan ist beschädigt: Der Schlüssel %1 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>The plan is damaged: the value of %1 is not valid.</source>
        <translation>Der Plan ist beschädigt: Der Wert von %1 ist ungültig.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation>Der Plan %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Tellarby plans (*.tellarby);;All files (*)</source>
        <translation>Tellarby-Pläne (*.tellarby);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file is too large to be a Tellarby plan.</source>
        <translation>Die Datei ist zu groß für einen Tellarby-Plan.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2</source>
        <translation>Der Plan konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
</context>
<context>
    <name>PlanInputs</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Month of the first payment</source>
        <translation>Monat der ersten Rate</translation>
    </message>
    <message>
        <source>With a month, the schedule shows each payment&apos;s date and groups years by the calendar; none shows no dates</source>
        <translation>Mit einem Monat zeigt der Plan das Datum jeder Rate und fasst die Jahre nach dem Kalender zusammen; „keiner“ zeigt keine Daten</translation>
    </message>
    <message>
        <source>Year of the first payment</source>
        <translation>Jahr der ersten Rate</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Erste Rate:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Delete removes the selected payment</source>
        <translation>Entf entfernt die gewählte Sondertilgung</translation>
    </message>
    <message>
        <source>One-off pay&amp;ments:</source>
        <translation>Sonder&amp;tilgungen:</translation>
    </message>
    <message>
        <source>Month of the one-off payment</source>
        <translation>Monat der Sondertilgung</translation>
    </message>
    <message>
        <source>Months count from 1, the first payment</source>
        <translation>Monate zählen ab 1, der ersten Rate</translation>
    </message>
    <message>
        <source>Amount of the one-off payment</source>
        <translation>Betrag der Sondertilgung</translation>
    </message>
    <message>
        <source>Enter adds the payment</source>
        <translation>Eingabe fügt die Sondertilgung hinzu</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add the one-off payment</source>
        <translation>Die Sondertilgung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove the selected one-off payment</source>
        <translation>Die gewählte Sondertilgung entfernen</translation>
    </message>
    <message>
        <source>Mon&amp;th:</source>
        <translation>Mo&amp;nat:</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>Pay off in years</source>
        <translation>Tilgen in Jahren</translation>
    </message>
    <message>
        <source>F&amp;ind Extra Payment</source>
        <translation>Zusatzrate &amp;finden</translation>
    </message>
    <message>
        <source>Find the extra payment that pays off in these years</source>
        <translation>Die Zusatzrate finden, die in diesen Jahren tilgt</translation>
    </message>
    <message>
        <source>&amp;Pay off in:</source>
        <translation>&amp;Tilgen in:</translation>
    </message>
    <message>
        <source>A one-off payment needs an amount above 0.</source>
        <translation>Eine Sondertilgung braucht einen Betrag über 0.</translation>
    </message>
    <message>
        <source> year</source>
        <translation> Jahr</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The loan must be above 0.</source>
        <translation>Der Kredit muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The payment must be above 0.</source>
        <translation>Die Rate muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Die Anzahl der Jahre muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>The extra payment must not be negative.</source>
        <translation>Die Zusatzrate darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>A one-off payment&apos;s month must lie within the term.</source>
        <translation>Der Monat einer Sondertilgung muss in der Laufzeit liegen.</translation>
    </message>
    <message>
        <source>A one-off payment must be above 0.</source>
        <translation>Eine Sondertilgung muss über 0 liegen.</translation>
    </message>
    <message>
        <source>There can be only one one-off payment a month.</source>
        <translation>Je Monat ist nur eine Sondertilgung möglich.</translation>
    </message>
    <message>
        <source>The first payment&apos;s month must be between 1 and 12.</source>
        <translation>Der Monat der ersten Rate muss zwischen 1 und 12 liegen.</translation>
    </message>
    <message>
        <source>The first payment&apos;s year must be between 1 and 9999.</source>
        <translation>Das Jahr der ersten Rate muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>The term must end by the year 9999.</source>
        <translation>Die Laufzeit muss spätestens im Jahr 9999 enden.</translation>
    </message>
    <message>
        <source>The years to pay off in must be between 1 and the term&apos;s years.</source>
        <translation>Die Jahre bis zur Tilgung müssen zwischen 1 und der Laufzeit in Jahren liegen.</translation>
    </message>
    <message>
        <source>The payment does not cover the first month&apos;s interest.</source>
        <translation>Die Rate deckt nicht die Zinsen des ersten Monats.</translation>
    </message>
    <message>
        <source>The figures are too large for an exact payment schedule.</source>
        <translation>Die Werte sind zu groß für einen genauen Tilgungsplan.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Zusätzlich jeden Monat</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt insgesamt</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen insgesamt</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Gesparte Monate</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Sonder</translation>
    </message>
    <message numerus="yes">
        <source>%n, total %1</source>
        <translation>
            <numerusform>%n, insgesamt %1</numerusform>
            <numerusform>%n, insgesamt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Sondertilgungen</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Balance (left)</source>
        <translation>Restschuld (links)</translation>
    </message>
    <message>
        <source>Principal (right)</source>
        <translation>Tilgung (rechts)</translation>
    </message>
    <message>
        <source>Interest (right)</source>
        <translation>Zinsen (rechts)</translation>
    </message>
    <message>
        <source>One-off payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Payment Schedule: %1 at %2% for %3</source>
        <translation>Tilgungsplan: %1 zu %2 % über %3</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Zusätzlich jeden Monat</translation>
    </message>
    <message>
        <source>Extra principal paid with every payment; the schedule is recomputed when you press Enter or leave the field</source>
        <translation>Zusätzliche Tilgung mit jeder Rate; der Plan wird neu berechnet, wenn Sie die Eingabetaste drücken oder das Feld verlassen</translation>
    </message>
    <message>
        <source>&amp;Extra each month:</source>
        <translation>&amp;Zusätzlich jeden Monat:</translation>
    </message>
    <message>
        <source>Balance and yearly payments</source>
        <translation>Restschuld und jährliche Zahlungen</translation>
    </message>
    <message>
        <source>The balance at each year&apos;s end, and each year&apos;s payments split into principal and interest</source>
        <translation>Die Restschuld am Ende jedes Jahres und die Zahlungen jedes Jahres, aufgeteilt in Tilgung und Zinsen</translation>
    </message>
    <message>
        <source>By &amp;year</source>
        <translation>Nach &amp;Jahren</translation>
    </message>
    <message>
        <source>Show the schedule by year</source>
        <translation>Den Plan nach Jahren zeigen</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save P&amp;lan…</source>
        <translation>P&amp;lan speichern…</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>Plan ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Months saved: %1</source>
        <translation>Gesparte Monate: %1</translation>
    </message>
    <message>
        <source>Interest saved: %1</source>
        <translation>Gesparte Zinsen: %1</translation>
    </message>
    <message>
        <source>The schedule could not be saved to %1: %2</source>
        <translation>Der Plan konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>payment-schedule-by-year.csv</source>
        <translation>tilgungsplan-nach-jahren.csv</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>tilgungsplan.csv</translation>
    </message>
    <message>
        <source>An extra %1 each month pays the loan off within %2.</source>
        <translation>Mit monatlich %1 mehr ist der Kredit getilgt (Laufzeit: höchstens %2).</translation>
    </message>
    <message>
        <source>The loan is paid off within %1 without an extra payment.</source>
        <translation>Der Kredit ist auch ohne Zusatzrate getilgt (Laufzeit: höchstens %1).</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>© 1998 Brindlemoor Software.  All rights reserved.</source>
        <translation>© 1998 Brindlemoor Software.  Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Compliments of Brindlemoor Software</source>
        <translation>Mit Empfehlung von Brindlemoor Software</translation>
    </message>
    <message>
        <source> Brindlemoor Software creates highly customized financial calculators which</source>
        <translation> Brindlemoor Software entwickelt maßgeschneiderte Finanzrechner, die die</translation>
    </message>
    <message>
        <source>enhance the visibility of our clients in the banking, real estate, mortgage and</source>
        <translation>Sichtbarkeit unserer Kunden aus Banken, Immobilien, Hypotheken und</translation>
    </message>
    <message>
        <source>financial services industries.</source>
        <translation>Finanzdienstleistungen erhöhen.</translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation> Auf unserer Website</translation>
    </message>
    <message>
        <source>to download</source>
        <translation>finden Sie</translation>
    </message>
    <message>
        <source>other free financial calculators like this one.  Visit our &quot;Gallery of Clients&quot; and</source>
        <translation>weitere kostenlose Finanzrechner wie diesen.  In unserer „Kundengalerie“</translation>
    </message>
    <message>
        <source>learn how others are using Brindlemoor Software&apos;s financial calculators to</source>
        <translation>sehen Sie, wie andere die Finanzrechner von Brindlemoor Software nutzen,</translation>
    </message>
    <message>
        <source>promote their own companies with graphically &quot;branded&quot; software.</source>
        <translation>um ihr Unternehmen mit „gebrandeter“ Software bekannt zu machen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>:/about/banner.png</source>
        <extracomment>The maker&apos;s banner whose motto is in this language</extracomment>
        <translation>:/about/banner_de.png</translation>
    </message>
</context>
<context>
    <name>TFmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Ver&amp;kleinern</translation>
    </message>
    <message>
        <source> Page &amp;Width</source>
        <translation> Seiten&amp;breite</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Ver&amp;größern</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source> Prin&amp;t</source>
        <translation> &amp;Druck</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fertig</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: no printer is installed.</source>
        <translation>Der Tilgungsplan kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: no printer is chosen as the default.</source>
        <translation>Der Tilgungsplan kann nicht gedruckt werden: Es ist kein Standarddrucker gewählt.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the printer %1 reports an error.</source>
        <translation>Der Tilgungsplan wurde nicht gedruckt: Der Drucker %1 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the printer %1 did not accept it.</source>
        <translation>Der Tilgungsplan wurde nicht gedruckt: Der Drucker %1 hat ihn nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TFnpNumericEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Payment Chart</source>
        <translation>Ratentabelle</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Compliments of Brindlemoor Software</source>
        <translation>Mit Empfehlung von Brindlemoor Software</translation>
    </message>
    <message>
        <source>About Brindlemoor Software</source>
        <translation>Über Brindlemoor Software</translation>
    </message>
    <message>
        <source>Brindlemoor Software creates highly customized financial calculators which enhance the visibility of our clients </source>
        <translation>Brindlemoor Software entwickelt maßgeschneiderte Finanzrechner, die die Sichtbarkeit unserer Kunden </translation>
    </message>
    <message>
        <source>in the banking, real estate, mortgage and financial services industries. </source>
        <translation>aus Banken, Immobilien, Hypotheken und Finanzdienstleistungen erhöhen. </translation>
    </message>
    <message>
        <source>We invite you to visit our website at </source>
        <translation>Auf unserer Website </translation>
    </message>
    <message>
        <source>to download other free financial calculators</source>
        <translation>finden Sie weitere kostenlose Finanzrechner</translation>
    </message>
    <message>
        <source>like this one.  Visit our &quot;Gallery of Clients&quot; and learn how others are using Brindlemoor Software&apos;s financial</source>
        <translation>wie diesen.  In unserer „Kundengalerie“ sehen Sie, wie andere die Finanzrechner von Brindlemoor Software</translation>
    </message>
    <message>
        <source>calculators to promote their own companies with graphically &quot;branded&quot; software.</source>
        <translation>nutzen, um ihr Unternehmen mit „gebrandeter“ Software bekannt zu machen.</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by The Tellarby are approximate and provided solely for your interactive</source>
        <translation>HINWEIS:  Die Berechnungen von The Tellarby sind Näherungswerte und dienen allein Ihrer interaktiven</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>Unterhaltung.  Trotz aller Sorgfalt bei diesen Berechnungen gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend,</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>für die Richtigkeit oder Eignung dieser Angaben für Ihre finanzielle Frage.  Bitte sprechen Sie mit Ihrem eigenen Finanzberater,</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>bevor Sie über einen Kredit entscheiden.</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Kreditbeträge</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Kreditbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
</context>
<context>
    <name>TQRScheduleReport</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>TQRSysData</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Schritt der Kreditbeträge:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schritt der Zinssätze:</translation>
    </message>
    <message>
        <source>PMT:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Jahre:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Zins:</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Schritt der Raten:</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Kredit:</translation>
    </message>
    <message>
        <source>Monthly payments</source>
        <translation>Monatsraten</translation>
    </message>
    <message>
        <source>Loan amounts down, interest rates across</source>
        <translation>Kreditbeträge nach unten, Zinssätze nach rechts</translation>
    </message>
    <message>
        <source>Loan amounts</source>
        <translation>Kreditbeträge</translation>
    </message>
    <message>
        <source>Monthly payments down, interest rates across</source>
        <translation>Monatsraten nach unten, Zinssätze nach rechts</translation>
    </message>
    <message>
        <source>Interest rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Loan amounts down, monthly payments across</source>
        <translation>Kreditbeträge nach unten, Monatsraten nach rechts</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schritt der Raten</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Term of the loan in years</source>
        <translation>Laufzeit des Kredits in Jahren</translation>
    </message>
    <message>
        <source>Annual interest rate in percent</source>
        <translation>Jährlicher Zinssatz in Prozent</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>What the table works out: payments, loan amounts or interest rates</source>
        <translation>Was die Tabelle berechnet: Raten, Kreditbeträge oder Zinssätze</translation>
    </message>
    <message>
        <source>Step between the table&apos;s rows</source>
        <translation>Schritt zwischen den Zeilen der Tabelle</translation>
    </message>
    <message>
        <source>Step between the table&apos;s columns</source>
        <translation>Schritt zwischen den Spalten der Tabelle</translation>
    </message>
    <message>
        <source>Shows the table as it will be printed</source>
        <translation>Zeigt die Tabelle so, wie sie gedruckt wird</translation>
    </message>
    <message>
        <source>Shows the disclaimer</source>
        <translation>Zeigt den Haftungsausschluss</translation>
    </message>
    <message>
        <source>About this program and its maker</source>
        <translation>Über dieses Programm und seinen Hersteller</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Accepts the disclaimer and gives the window back</source>
        <translation>Nimmt den Haftungsausschluss an und gibt das Fenster frei</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Click for About</source>
        <translation>Klicken für Info</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Loan figures</source>
        <translation>Kreditangaben</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Kredite</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or applicability of this information to your particular financial situation.</source>
        <translation>Trotz aller Sorgfalt bei diesen Berechnungen gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für die Richtigkeit oder Eignung dieser Angaben für Ihre finanzielle Lage.</translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decisions based upon this information</source>
        <translation>Fragen Sie Ihren Finanzberater, bevor Sie auf Grund dieser Angaben finanzielle Entscheidungen treffen</translation>
    </message>
    <message>
        <source>  I Agree</source>
        <translation>  Zustimmen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Payment Schedule of the centre cell</source>
        <translation>Tilgungsplan der mittleren Zelle</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule…</source>
        <translation>&amp;Tilgungsplan…</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>Plan ö&amp;ffnen…</translation>
    </message>
</context>
</TS>
