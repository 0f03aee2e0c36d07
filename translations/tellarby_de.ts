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
        <source>Preview of Loan Grid</source>
        <translation>Vorschau der Kredittabelle</translation>
    </message>
    <message>
        <source>Preparing Loan Grid</source>
        <translation>Kredittabelle wird vorbereitet</translation>
    </message>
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
        <source>Payment Schedule…</source>
        <translation>Tilgungsplan…</translation>
    </message>
    <message>
        <source>Payment Schedule of the centre cell</source>
        <translation>Tilgungsplan der mittleren Zelle</translation>
    </message>
</context>
</TS>
