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
    <name>Plan</name>
    <message>
        <source>The plan is damaged: it is not a JSON document.</source>
        <translation>Le plan est endommagé&#xa0;: ce n’est pas un document JSON.</translation>
    </message>
    <message>
        <source>The file is not a Tellarby plan.</source>
        <translation>Le fichier n’est pas un plan Tellarby.</translation>
    </message>
    <message>
        <source>The plan was written by a newer version of Tellarby.</source>
        <translation>Le plan a été écrit par une version plus récente de Tellarby.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 is missing.</source>
        <translation>Le plan est endommagé&#xa0;: la clé %1 manque.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 is not known.</source>
        <translation>Le plan est endommagé&#xa0;: la clé %1 est inconnue.</translation>
    </message>
    <message>
        <source>The plan is damaged: the key %1 appears twice.</source>
        <translation>Le plan est endommagé&#xa0;: la clé %1 apparaît deux fois.</translation>
    </message>
    <message>
        <source>The plan is damaged: the value of %1 is not valid.</source>
        <translation>Le plan est endommagé&#xa0;: la valeur de %1 n’est pas valide.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation>Le plan %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tellarby plans (*.tellarby);;All files (*)</source>
        <translation>Plans Tellarby (*.tellarby);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file is too large to be a Tellarby plan.</source>
        <translation>Le fichier est trop volumineux pour être un plan Tellarby.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2</source>
        <translation>Le plan n’a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
</context>
<context>
    <name>PlanInputs</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Month of the first payment</source>
        <translation>Mois du premier paiement</translation>
    </message>
    <message>
        <source>With a month, the schedule shows each payment&apos;s date and groups years by the calendar; none shows no dates</source>
        <translation>Avec un mois, l’échéancier montre la date de chaque paiement et regroupe les années selon le calendrier&#xa0;; «&#xa0;aucun&#xa0;» ne montre pas de dates</translation>
    </message>
    <message>
        <source>Year of the first payment</source>
        <translation>Année du premier paiement</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Premier paiement&#xa0;:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Paiements ponctuels</translation>
    </message>
    <message>
        <source>Delete removes the selected payment</source>
        <translation>Suppr retire le paiement sélectionné</translation>
    </message>
    <message>
        <source>One-off pay&amp;ments:</source>
        <translation>Paiements &amp;ponctuels&#xa0;:</translation>
    </message>
    <message>
        <source>Month of the one-off payment</source>
        <translation>Mois du paiement ponctuel</translation>
    </message>
    <message>
        <source>Months count from 1, the first payment</source>
        <translation>Les mois comptent à partir de 1, le premier paiement</translation>
    </message>
    <message>
        <source>Amount of the one-off payment</source>
        <translation>Montant du paiement ponctuel</translation>
    </message>
    <message>
        <source>Enter adds the payment</source>
        <translation>Entrée ajoute le paiement</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add the one-off payment</source>
        <translation>Ajouter le paiement ponctuel</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected one-off payment</source>
        <translation>Retirer le paiement ponctuel sélectionné</translation>
    </message>
    <message>
        <source>Mon&amp;th:</source>
        <translation>Moi&amp;s&#xa0;:</translation>
    </message>
    <message>
        <source> years</source>
        <translation> ans</translation>
    </message>
    <message>
        <source>Pay off in years</source>
        <translation>Rembourser en années</translation>
    </message>
    <message>
        <source>F&amp;ind Extra Payment</source>
        <translation>&amp;Trouver le supplément</translation>
    </message>
    <message>
        <source>Find the extra payment that pays off in these years</source>
        <translation>Trouver le supplément qui rembourse en ces années</translation>
    </message>
    <message>
        <source>&amp;Pay off in:</source>
        <translation>Re&amp;mbourser en&#xa0;:</translation>
    </message>
    <message>
        <source>A one-off payment needs an amount above 0.</source>
        <translation>Un paiement ponctuel doit avoir un montant supérieur à 0.</translation>
    </message>
    <message>
        <source> year</source>
        <translation> an</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The loan must be above 0.</source>
        <translation>Le prêt doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The payment must be above 0.</source>
        <translation>La mensualité doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Le nombre d’années doit être compris entre 1 et 999.</translation>
    </message>
    <message>
        <source>The extra payment must not be negative.</source>
        <translation>Le supplément ne doit pas être négatif.</translation>
    </message>
    <message>
        <source>A one-off payment&apos;s month must lie within the term.</source>
        <translation>Le mois d’un paiement ponctuel doit se trouver dans la durée du prêt.</translation>
    </message>
    <message>
        <source>A one-off payment must be above 0.</source>
        <translation>Un paiement ponctuel doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>There can be only one one-off payment a month.</source>
        <translation>Il ne peut y avoir qu’un paiement ponctuel par mois.</translation>
    </message>
    <message>
        <source>The first payment&apos;s month must be between 1 and 12.</source>
        <translation>Le mois du premier paiement doit être compris entre 1 et 12.</translation>
    </message>
    <message>
        <source>The first payment&apos;s year must be between 1 and 9999.</source>
        <translation>L’année du premier paiement doit être comprise entre 1 et 9999.</translation>
    </message>
    <message>
        <source>The term must end by the year 9999.</source>
        <translation>La durée doit se terminer au plus tard en 9999.</translation>
    </message>
    <message>
        <source>The years to pay off in must be between 1 and the term&apos;s years.</source>
        <translation>Les années de remboursement doivent être comprises entre 1 et la durée du prêt.</translation>
    </message>
    <message>
        <source>The payment does not cover the first month&apos;s interest.</source>
        <translation>La mensualité ne couvre pas les intérêts du premier mois.</translation>
    </message>
    <message>
        <source>The figures are too large for an exact payment schedule.</source>
        <translation>Les valeurs sont trop grandes pour un échéancier exact.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Supplément mensuel</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Nombre de paiements</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Mois économisés</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursé</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Ponctuel</translation>
    </message>
    <message numerus="yes">
        <source>%n, total %1</source>
        <translation>
            <numerusform>%n, au total %1</numerusform>
            <numerusform>%n, au total %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Premier paiement</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Paiements ponctuels</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Balance (left)</source>
        <translation>Solde (à gauche)</translation>
    </message>
    <message>
        <source>Principal (right)</source>
        <translation>Capital (à droite)</translation>
    </message>
    <message>
        <source>Interest (right)</source>
        <translation>Intérêts (à droite)</translation>
    </message>
    <message>
        <source>One-off payment</source>
        <translation>Paiement ponctuel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Payment Schedule: %1 at %2% for %3</source>
        <translation>Échéancier&#xa0;: %1 à %2&#xa0;% sur %3</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Supplément mensuel</translation>
    </message>
    <message>
        <source>Extra principal paid with every payment; the schedule is recomputed when you press Enter or leave the field</source>
        <translation>Capital supplémentaire versé avec chaque paiement&#xa0;; l’échéancier est recalculé quand vous appuyez sur Entrée ou quittez le champ</translation>
    </message>
    <message>
        <source>&amp;Extra each month:</source>
        <translation>&amp;Supplément mensuel&#xa0;:</translation>
    </message>
    <message>
        <source>Balance and yearly payments</source>
        <translation>Solde et paiements annuels</translation>
    </message>
    <message>
        <source>The balance at each year&apos;s end, and each year&apos;s payments split into principal and interest</source>
        <translation>Le solde à la fin de chaque année, et les paiements de chaque année répartis entre capital et intérêts</translation>
    </message>
    <message>
        <source>By &amp;year</source>
        <translation>Par &amp;année</translation>
    </message>
    <message>
        <source>Show the schedule by year</source>
        <translation>Afficher l’échéancier par année</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Enregistrer en CS&amp;V…</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu a&amp;vant impression</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save P&amp;lan…</source>
        <translation>Enregistrer le p&amp;lan…</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>&amp;Ouvrir un plan…</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Months saved: %1</source>
        <translation>Mois économisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interest saved: %1</source>
        <translation>Intérêts économisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The schedule could not be saved to %1: %2</source>
        <translation>L’échéancier n’a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>payment-schedule-by-year.csv</source>
        <translation>echeancier-par-annee.csv</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>echeancier.csv</translation>
    </message>
    <message>
        <source>An extra %1 each month pays the loan off within %2.</source>
        <translation>Avec %1 de plus chaque mois, le prêt est remboursé en %2.</translation>
    </message>
    <message>
        <source>The loan is paid off within %1 without an extra payment.</source>
        <translation>Le prêt est remboursé en %1 sans supplément.</translation>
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
    <message>
        <source>:/about/banner.png</source>
        <extracomment>The maker&apos;s banner whose motto is in this language</extracomment>
        <translation>:/about/banner_fr.png</translation>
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
    <message>
        <source>The schedule cannot be printed: no printer is installed.</source>
        <translation>L’échéancier ne peut pas être imprimé&#xa0;: aucune imprimante n’est installée.</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: no printer is chosen as the default.</source>
        <translation>L’échéancier ne peut pas être imprimé&#xa0;: aucune imprimante n’est choisie par défaut.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the printer %1 reports an error.</source>
        <translation>L’échéancier n’a pas été imprimé&#xa0;: l’imprimante %1 signale une erreur.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the printer %1 did not accept it.</source>
        <translation>L’échéancier n’a pas été imprimé&#xa0;: l’imprimante %1 ne l’a pas accepté.</translation>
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
    <name>TQRScheduleReport</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Échéancier</translation>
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
        <source>Payment Schedule of the centre cell</source>
        <translation>Échéancier de la cellule centrale</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule…</source>
        <translation>É&amp;chéancier…</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>&amp;Ouvrir un plan…</translation>
    </message>
</context>
</TS>
