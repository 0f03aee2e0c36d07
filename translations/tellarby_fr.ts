<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GridPlaceholders</name>
    <message>
        <source> Loan / Rate</source>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Mens. / Taux</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Prêt / Mens.</translation>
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
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valides.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Le nombre d’années doit être compris entre 1 et 999.</translation>
    </message>
    <message>
        <source>The number of years must be greater than 0.</source>
        <translation>Le nombre d’années doit être supérieur à 0.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>© 1998 Brindlemoor Software.  All rights reserved.</source>
        <translation>© 1998 Brindlemoor Software.  Tous droits réservés.</translation>
    </message>
    <message>
        <source>Compliments of Brindlemoor Software</source>
        <translation>Avec les compliments de Brindlemoor Software</translation>
    </message>
    <message>
        <source> Brindlemoor Software creates highly customized financial calculators which</source>
        <translation> Brindlemoor Software crée des calculatrices financières sur mesure qui</translation>
    </message>
    <message>
        <source>enhance the visibility of our clients in the banking, real estate, mortgage and</source>
        <translation>renforcent la visibilité de nos clients dans la banque, l’immobilier, le crédit</translation>
    </message>
    <message>
        <source>financial services industries.</source>
        <translation>hypothécaire et les services financiers.</translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation> Sur notre site web</translation>
    </message>
    <message>
        <source>to download</source>
        <translation>téléchargez</translation>
    </message>
    <message>
        <source>other free financial calculators like this one.  Visit our &quot;Gallery of Clients&quot; and</source>
        <translation>d’autres calculatrices gratuites comme celle-ci.  Dans notre « Galerie</translation>
    </message>
    <message>
        <source>learn how others are using Brindlemoor Software&apos;s financial calculators to</source>
        <translation>des clients », voyez comment d’autres utilisent les calculatrices de</translation>
    </message>
    <message>
        <source>promote their own companies with graphically &quot;branded&quot; software.</source>
        <translation>Brindlemoor Software pour promouvoir leur entreprise avec un logiciel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Réduire</translation>
    </message>
    <message>
        <source> Page &amp;Width</source>
        <translation> &amp;Largeur</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> A&amp;grandir</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;préc.</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suiv.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source> Prin&amp;t</source>
        <translation> &amp;Impr.</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TFnpNumericEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>Payment Chart</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Compliments of Brindlemoor Software</source>
        <translation>Avec les compliments de Brindlemoor Software</translation>
    </message>
    <message>
        <source>About Brindlemoor Software</source>
        <translation>À propos de Brindlemoor Software</translation>
    </message>
    <message>
        <source>Brindlemoor Software creates highly customized financial calculators which enhance the visibility of our clients </source>
        <translation>Brindlemoor Software crée des calculatrices financières sur mesure qui renforcent la visibilité de nos clients </translation>
    </message>
    <message>
        <source>in the banking, real estate, mortgage and financial services industries. </source>
        <translation>dans la banque, l’immobilier, le crédit hypothécaire et les services financiers. </translation>
    </message>
    <message>
        <source>We invite you to visit our website at </source>
        <translation>Sur notre site web </translation>
    </message>
    <message>
        <source>to download other free financial calculators</source>
        <translation>téléchargez d’autres calculatrices gratuites</translation>
    </message>
    <message>
        <source>like this one.  Visit our &quot;Gallery of Clients&quot; and learn how others are using Brindlemoor Software&apos;s financial</source>
        <translation>comme celle-ci.  Dans notre « Galerie des clients », voyez comment d’autres utilisent les calculatrices</translation>
    </message>
    <message>
        <source>calculators to promote their own companies with graphically &quot;branded&quot; software.</source>
        <translation>de Brindlemoor Software pour promouvoir leur entreprise avec un logiciel à leur image.</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by The Tellarby are approximate and provided solely for your interactive</source>
        <translation>REMARQUE&#xa0;:  Les calculs effectués par The Tellarby sont approximatifs et fournis uniquement pour votre</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>divertissement.  Malgré le soin apporté à ces calculs, il n’existe AUCUNE GARANTIE, expresse ou implicite,</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>quant à l’exactitude ou à la pertinence de ces informations pour votre situation.  Consultez votre propre conseiller financier</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>avant toute décision d’emprunt.</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants de prêt</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d’intérêt</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité&#xa0;:</translation>
    </message>
    <message>
        <source> years</source>
        <translation> ans</translation>
    </message>
</context>
<context>
    <name>TQRSysData</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Preview of Loan Grid</source>
        <translation>Aperçu de la grille de prêt</translation>
    </message>
    <message>
        <source>Preparing Loan Grid</source>
        <translation>Préparation de la grille de prêt</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Ans</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas des montants de prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas des taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>PMT:</source>
        <translation>Mens.&#xa0;:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Ans&#xa0;:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taux&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Payments By:</source>
        <translation>Pas des mensualités&#xa0;:</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Monthly payments</source>
        <translation>Mensualités</translation>
    </message>
    <message>
        <source>Loan amounts down, interest rates across</source>
        <translation>Montants de prêt en lignes, taux d’intérêt en colonnes</translation>
    </message>
    <message>
        <source>Loan amounts</source>
        <translation>Montants de prêt</translation>
    </message>
    <message>
        <source>Monthly payments down, interest rates across</source>
        <translation>Mensualités en lignes, taux d’intérêt en colonnes</translation>
    </message>
    <message>
        <source>Interest rates</source>
        <translation>Taux d’intérêt</translation>
    </message>
    <message>
        <source>Loan amounts down, monthly payments across</source>
        <translation>Montants de prêt en lignes, mensualités en colonnes</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Mens.</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Pas des mensualités</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Term of the loan in years</source>
        <translation>Durée du prêt en années</translation>
    </message>
    <message>
        <source>Annual interest rate in percent</source>
        <translation>Taux d’intérêt annuel en pourcentage</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>What the table works out: payments, loan amounts or interest rates</source>
        <translation>Ce que calcule le tableau&#xa0;: mensualités, montants de prêt ou taux d’intérêt</translation>
    </message>
    <message>
        <source>Step between the table&apos;s rows</source>
        <translation>Pas entre les lignes du tableau</translation>
    </message>
    <message>
        <source>Step between the table&apos;s columns</source>
        <translation>Pas entre les colonnes du tableau</translation>
    </message>
    <message>
        <source>Shows the table as it will be printed</source>
        <translation>Montre le tableau tel qu’il sera imprimé</translation>
    </message>
    <message>
        <source>Shows the disclaimer</source>
        <translation>Affiche l’avertissement</translation>
    </message>
    <message>
        <source>About this program and its maker</source>
        <translation>À propos de ce programme et de son éditeur</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Accepts the disclaimer and gives the window back</source>
        <translation>Accepte l’avertissement et rend la main à la fenêtre</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Click for About</source>
        <translation>Cliquer pour À propos</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Loan figures</source>
        <translation>Données du prêt</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or applicability of this information to your particular financial situation.</source>
        <translation>Malgré le soin apporté à ces calculs, il n’existe AUCUNE GARANTIE, expresse ou implicite, quant à l’exactitude ou à la pertinence de ces informations pour votre situation financière.</translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decisions based upon this information</source>
        <translation>Consultez votre conseiller financier avant de prendre une décision financière fondée sur ces informations</translation>
    </message>
    <message>
        <source>  I Agree</source>
        <translation>  J’accepte</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Payment Schedule…</source>
        <translation>Échéancier…</translation>
    </message>
    <message>
        <source>Payment Schedule of the centre cell</source>
        <translation>Échéancier de la cellule centrale</translation>
    </message>
</context>
</TS>
