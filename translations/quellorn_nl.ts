<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>QUELLORN</source>
        <extracomment>The program&apos;s name in capitals, large in the About box.</extracomment>
        <translation>QUELLORN</translation>
    </message>
    <message>
        <source>Dutch / English Test Program</source>
        <translation>Woordentoets Nederlands / Engels</translation>
    </message>
    <message>
        <source>A Dutch / English word test</source>
        <translation>Woordentoets Nederlands-Engels</translation>
    </message>
    <message>
        <source>Built with Qt 6</source>
        <translation>Gemaakt met Qt 6</translation>
    </message>
    <message>
        <source>Question files are plain text</source>
        <translation>Vragenbestanden zijn platte tekst</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that closes the About box.</extracomment>
        <translation>Verder</translation>
    </message>
    <message>
        <source>QUELLORN %1</source>
        <extracomment>The About box&apos;s frame caption: the program&apos;s name in capitals; %1 is the version number.</extracomment>
        <translation>QUELLORN %1</translation>
    </message>
    <message>
        <source>QuellOrn version %1</source>
        <extracomment>%1 is the version number, such as 1.4.0.</extracomment>
        <translation>QuellOrn versie %1</translation>
    </message>
</context>
<context>
    <name>AccentKeys</name>
    <message>
        <source>&amp;Accented Letters</source>
        <extracomment>Submenu listing the accented letters of the loaded list, each with its key.</extracomment>
        <translation>Letters &amp;met accenten</translation>
    </message>
    <message>
        <source>No accented letters</source>
        <translation>Geen letters met accenten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The question file could not be written to standard output.</source>
        <translation>Het vragenbestand kon niet naar de standaarduitvoer worden geschreven.</translation>
    </message>
    <message>
        <source>A Dutch / English vocabulary test.</source>
        <translation>Een overhoring van Nederlandse / Engelse woordjes.</translation>
    </message>
    <message>
        <source>Write the word list in FILE to standard output as a question file, and end.</source>
        <translation>Schrijf de woordenlijst in BESTAND als vragenbestand naar de standaarduitvoer, en stop.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>A question file or word list to open (.txt, .kvtml, .csv, .tsv). When QuellOrn is already running, it opens the file there.</source>
        <translation>Een vragenbestand of woordenlijst om te openen (.txt, .kvtml, .csv, .tsv). Draait QuellOrn al, dan opent het daar het bestand.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[BESTAND]</translation>
    </message>
    <message>
        <source>Give at most one file.</source>
        <translation>Geef hoogstens één bestand.</translation>
    </message>
    <message>
        <source>--convert needs a file.</source>
        <translation>--convert heeft een bestand nodig.</translation>
    </message>
    <message>
        <source>%1
This QuellOrn runs on, but a file opened from the file manager or the command line will start another QuellOrn.</source>
        <translation>%1
Deze QuellOrn werkt door, maar een bestand dat u vanuit bestandsbeheer of de opdrachtregel opent, start een tweede QuellOrn.</translation>
    </message>
</context>
<context>
    <name>EndTestDialog</name>
    <message>
        <source>Quellorn</source>
        <extracomment>Title of the box that asks whether to end the test: the program&apos;s name.</extracomment>
        <translation>Quellorn</translation>
    </message>
    <message>
        <source>Are you sure you wish to end the test?</source>
        <translation>Weet je zeker dat je de toets wilt stoppen?</translation>
    </message>
    <message>
        <source>All information will be lost.</source>
        <translation>Alle gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Are you sure you wish to end the test?&quot;</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Are you sure you wish to end the test?&quot;</extracomment>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history could not be loaded: %1</source>
        <extracomment>%1 is the reason the module could not be loaded.</extracomment>
        <translation>De geschiedenis kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: %2.</source>
        <translation>Het geschiedenisbestand %1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The tests of other computers could not be added to the history file %1: %2.</source>
        <translation>De toetsen van andere computers konden niet aan het geschiedenisbestand %1 worden toegevoegd: %2.</translation>
    </message>
    <message>
        <source>The history file %1 could not be written: %2.</source>
        <translation>Er kon niet in het geschiedenisbestand %1 worden geschreven: %2.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>de map kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>it comes from a newer version of QuellOrn and is left as it is</source>
        <translation>het komt van een nieuwere versie van QuellOrn en blijft zoals het is</translation>
    </message>
    <message>
        <source>it was not opened by SQLite</source>
        <translation>het is niet door SQLite geopend</translation>
    </message>
    <message>
        <source>it ends inside a page</source>
        <translation>het houdt midden in een pagina op</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and could not be set aside.</source>
        <translation>Het geschiedenisbestand %1 is beschadigd en kon niet opzij worden gezet.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged. It is kept as %2, and a new history was started.</source>
        <translation>Het geschiedenisbestand %1 was beschadigd. Het is bewaard als %2 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 could not be opened: %2.</source>
        <translation>Het geschiedenisbestand %1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The test could not be recorded in the history file %1: %2.</source>
        <translation>De toets kon niet in het geschiedenisbestand %1 worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>The Progress window could not be loaded: %1</source>
        <extracomment>%1 is the reason the module could not be loaded.</extracomment>
        <translation>Het venster Voortgang kon niet worden geladen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier test(s) that could not be recorded then are recorded now.</source>
        <translation>
            <numerusform>%n eerdere toets die toen niet kon worden opgeslagen, is nu opgeslagen.</numerusform>
            <numerusform>%n eerdere toetsen die toen niet konden worden opgeslagen, zijn nu opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the log file beside it was written for another database and could not be set aside</source>
        <translation>het logbestand ernaast is door een andere database geschreven en kon niet opzij worden gezet</translation>
    </message>
    <message>
        <source>The log file %1 beside the history file was written for another database. It is kept as %2, and the history was opened without it.</source>
        <translation>Het logbestand %1 naast het geschiedenisbestand is door een andere database geschreven. Het is bewaard als %2 en de geschiedenis is zonder dit bestand geopend.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged: %2.</source>
        <translation>Het geschiedenisbestand %1 is beschadigd: %2.</translation>
    </message>
    <message>
        <source>It is kept and will be recorded with the next test.</source>
        <translation>Hij wordt bewaard en samen met de volgende toets opgeslagen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quellorn</source>
        <extracomment>The main window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Quellorn</translation>
    </message>
    <message>
        <source>Q:</source>
        <extracomment>Short label before the question box: Q for Question.</extracomment>
        <translation>V:</translation>
    </message>
    <message>
        <source>A:</source>
        <extracomment>Short label before the answer box: A for Answer.</extracomment>
        <translation>A:</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <extracomment>Button: go on to the next question.</extracomment>
        <translation>Verder &gt;</translation>
    </message>
    <message>
        <source>Answer &gt;</source>
        <extracomment>Button: check the typed answer.</extracomment>
        <translation>Nakijken &gt;</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Caption of the frame with the face and the scores.</extracomment>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>You currently have 0 out of 0 Questions right.</source>
        <translation>Je hebt nu 0 van de 0 vragen goed.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Load question file</source>
        <translation>Vragenbestand laden</translation>
    </message>
    <message>
        <source>&amp;Start Test</source>
        <translation>Toets &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Restart Test</source>
        <translation>Toets &amp;herstarten</translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation>Toets &amp;beëindigen</translation>
    </message>
    <message>
        <source>Reset all Scores</source>
        <translation>Alle scores wissen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <extracomment>Menu of options: sound and questions per test.</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Menu entry with a tick: whether the program plays sounds.</extracomment>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>10 Questions per test</source>
        <translation>10 vragen per toets</translation>
    </message>
    <message>
        <source>20 Questions per test</source>
        <translation>20 vragen per toets</translation>
    </message>
    <message>
        <source>30 Questions per test</source>
        <translation>30 vragen per toets</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>Menu: review, practice rounds, progress and the direction of the questions.</extracomment>
        <translation>Oe&amp;fenen</translation>
    </message>
    <message>
        <source>&amp;Review Last Test…</source>
        <translation>&amp;Laatste toets bekijken…</translation>
    </message>
    <message>
        <source>&amp;Practise Mistakes</source>
        <translation>&amp;Fouten oefenen</translation>
    </message>
    <message>
        <source>Practise &amp;Due Words</source>
        <translation>Te &amp;herhalen woorden oefenen</translation>
    </message>
    <message>
        <source>Practise &amp;Due Words (%1)</source>
        <extracomment>%1 is the number of words due for review today.</extracomment>
        <translation>Te &amp;herhalen woorden oefenen (%1)</translation>
    </message>
    <message>
        <source>Practise Due Words of A&amp;ll Lists</source>
        <extracomment>The due words of every list the history knows, not only the loaded one&apos;s.</extracomment>
        <translation>&amp;Te herhalen woorden van alle lijsten oefenen</translation>
    </message>
    <message>
        <source>Practise Due Words of A&amp;ll Lists (%1)</source>
        <extracomment>%1 is the number of words of every list due for review today.</extracomment>
        <translation>&amp;Te herhalen woorden van alle lijsten oefenen (%1)</translation>
    </message>
    <message>
        <source>Pro&amp;gress…</source>
        <extracomment>Opens the window with the results over time.</extracomment>
        <translation>&amp;Voortgang…</translation>
    </message>
    <message>
        <source>&amp;Share Progress Between Computers…</source>
        <extracomment>Opens the window that shares the progress with the learner&apos;s other computers through a synced folder.</extracomment>
        <translation>Voortgang &amp;delen tussen computers…</translation>
    </message>
    <message>
        <source>Ask the &amp;Other Way Round</source>
        <translation>&amp;Andersom vragen</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <extracomment>Menu of word lists: make a new one or edit the loaded one.</extracomment>
        <translation>&amp;Lijsten</translation>
    </message>
    <message>
        <source>&amp;New Word List…</source>
        <translation>&amp;Nieuwe woordenlijst…</translation>
    </message>
    <message>
        <source>&amp;Edit Word List…</source>
        <translation>Woordenlijst &amp;bewerken…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu with the About box.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About Quellorn</source>
        <translation>&amp;Over Quellorn</translation>
    </message>
</context>
<context>
    <name>PictureBox</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Angry face</source>
        <translation>Boos gezicht</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Verdrietig gezicht</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Neutraal gezicht</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Glimlachend gezicht</translation>
    </message>
    <message>
        <source>Grinning face</source>
        <translation>Stralend gezicht</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>QuellOrn</source>
        <translation>QuellOrn</translation>
    </message>
    <message>
        <source>Windmill and tulips</source>
        <translation>Molen en tulpen</translation>
    </message>
</context>
<context>
    <name>ProgramHost</name>
    <message>
        <source>QuellOrn</source>
        <extracomment>Title of the program&apos;s message boxes: its name.</extracomment>
        <translation>QuellOrn</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <extracomment>Title of the window with the results over time.</extracomment>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Show the tests of</source>
        <translation>Toon de toetsen van</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <extracomment>Label of the choice of list the window shows.</extracomment>
        <translation>&amp;Toon:</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>The chart&apos;s line of test results, in its legend.</extracomment>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Lopend gemiddelde</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Title of the chart&apos;s time axis: the day a test was finished.</extracomment>
        <translation>Gemaakt op</translation>
    </message>
    <message>
        <source>Percent right</source>
        <translation>Procent goed</translation>
    </message>
    <message>
        <source>Chart of percent right over time</source>
        <translation>Grafiek van het percentage goed in de loop van de tijd</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Said by a screen reader: the label with the numbers of tests and their average.</extracomment>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Column heading: the word asked.</extracomment>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Column heading: how often the word was answered wrong.</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>Column heading: how often the word was asked.</extracomment>
        <translation>Gevraagd</translation>
    </message>
    <message>
        <source>Last typed</source>
        <extracomment>Column heading: the wrong answer typed last.</extracomment>
        <translation>Laatst getypt</translation>
    </message>
    <message>
        <source>&amp;Practise Hardest Words</source>
        <translation>M&amp;oeilijkste woorden oefenen</translation>
    </message>
    <message>
        <source>Practise the chosen words, or all of the list when none is chosen</source>
        <translation>Oefen de gekozen woorden, of de hele lijst als er geen gekozen is</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the Progress window.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This bank: %1</source>
        <extracomment>%1 is the title (or the path) of the loaded list.</extracomment>
        <translation>Deze lijst: %1</translation>
    </message>
    <message>
        <source>All banks</source>
        <extracomment>The choice of every list at once.</extracomment>
        <translation>Alle lijsten</translation>
    </message>
    <message>
        <source>No test has been finished yet.

Every test you finish is recorded here with its score, so you can follow your progress over the weeks.</source>
        <translation>Er is nog geen toets afgemaakt.

Elke toets die je afmaakt, komt hier met zijn score te staan, zodat je je voortgang door de weken heen kunt volgen.</translation>
    </message>
    <message>
        <source>No test of this bank has been finished yet.

Every test you finish is recorded here with its score, so you can follow your progress over the weeks. Choose &quot;All banks&quot; to see the tests of other banks.</source>
        <translation>Er is nog geen toets van deze lijst afgemaakt.

Elke toets die je afmaakt, komt hier met zijn score te staan, zodat je je voortgang door de weken heen kunt volgen. Kies &quot;Alle lijsten&quot; om de toetsen van andere lijsten te zien.</translation>
    </message>
    <message>
        <source>1 test on %1: %2 percent.</source>
        <extracomment>Said by a screen reader of the chart: %1 is a day, %2 the result.</extracomment>
        <translation>1 toets op %1: %2 procent.</translation>
    </message>
    <message>
        <source>Tests taken: %1</source>
        <translation>Toetsen gemaakt: %1</translation>
    </message>
    <message>
        <source>Average: %1 percent</source>
        <translation>Gemiddeld: %1 procent</translation>
    </message>
    <message>
        <source>Best: %1 percent</source>
        <translation>Beste: %1 procent</translation>
    </message>
    <message>
        <source>Tests in the last 7 days: %1</source>
        <translation>Toetsen in de laatste 7 dagen: %1</translation>
    </message>
    <message>
        <source>Practice rounds: %1</source>
        <translation>Oefenrondes: %1</translation>
    </message>
    <message>
        <source>&amp;Hardest words: load a bank to see them</source>
        <translation>&amp;Moeilijkste woorden: laad een lijst om ze te zien</translation>
    </message>
    <message>
        <source>&amp;Hardest words in %1: none answered wrong yet</source>
        <translation>&amp;Moeilijkste woorden in %1: nog geen enkel fout antwoord</translation>
    </message>
    <message>
        <source>&amp;Hardest words in %1</source>
        <translation>&amp;Moeilijkste woorden in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tests from %1 to %2; the latest %3 percent, the running average %4 percent.</source>
        <translation>
            <numerusform>%n toets van %1 tot %2; de laatste %3 procent, het lopend gemiddelde %4 procent.</numerusform>
            <numerusform>%n toetsen van %1 tot %2; de laatste %3 procent, het lopend gemiddelde %4 procent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Due words</source>
        <extracomment>The bars of words due each day, in the chart&apos;s legend.
----------
Said by a screen reader: the label with the numbers of due words.</extracomment>
        <translation>Te herhalen woorden</translation>
    </message>
    <message>
        <source>Chart of the words due this week</source>
        <translation>Grafiek van de woorden die deze week herhaald moeten worden</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>A day on the due words&apos; axis.</extracomment>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vandaag te herhalen</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Morgen te herhalen</translation>
    </message>
    <message>
        <source>Due in the 7 days after today</source>
        <translation>In de 7 dagen na vandaag te herhalen</translation>
    </message>
    <message>
        <source>New words</source>
        <extracomment>Words never asked yet.</extracomment>
        <translation>Nieuwe woorden</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>Words still being learnt.</extracomment>
        <translation>In leerfase</translation>
    </message>
    <message>
        <source>Known</source>
        <extracomment>Words already known.</extracomment>
        <translation>Gekend</translation>
    </message>
    <message>
        <source>This bank</source>
        <extracomment>Heading of the due words&apos; figures of the loaded list.</extracomment>
        <translation>Deze lijst</translation>
    </message>
    <message>
        <source>–</source>
        <extracomment>Shown for a number the history cannot know: the new words of all lists.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>%1: %2 in this bank</source>
        <extracomment>Said by a screen reader: %1 is a figure&apos;s name (&quot;New words&quot;), %2 its number for the loaded list.</extracomment>
        <translation>%1: %2 in deze lijst</translation>
    </message>
    <message>
        <source>%1: %2 in this bank, %3 in all banks</source>
        <extracomment>Said by a screen reader: %1 is a figure&apos;s name (&quot;Due today&quot;), %2 its number for the loaded list, %3 for all lists.</extracomment>
        <translation>%1: %2 in deze lijst, %3 in alle lijsten</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Error in question file</source>
        <extracomment>A chosen file could not be read as a list of questions, in any format.</extracomment>
        <translation>Fout in het vragenbestand</translation>
    </message>
    <message>
        <source>You must have at least 20 Questions</source>
        <translation>Je hebt minstens 20 vragen nodig</translation>
    </message>
    <message>
        <source>Not enough questions</source>
        <extracomment>The loaded list holds fewer questions than the chosen test length.</extracomment>
        <translation>Niet genoeg vragen</translation>
    </message>
    <message>
        <source>Questions (*.Txt)</source>
        <extracomment>A file filter of the open and save dialogs: the program&apos;s own question files. Keep &quot;(*.Txt)&quot;.</extracomment>
        <translation>Vragen (*.Txt)</translation>
    </message>
    <message>
        <source>No mistakes to practise.</source>
        <translation>Geen fouten om te oefenen.</translation>
    </message>
    <message>
        <source>None of these words are in the loaded list.</source>
        <translation>Geen van deze woorden staat in de geladen lijst.</translation>
    </message>
    <message>
        <source>Practice: %1 out of %2 right.</source>
        <translation>Oefenen: %1 van de %2 goed.</translation>
    </message>
    <message>
        <source>Practice: question %1 of %2</source>
        <translation>Oefenen: vraag %1 van %2</translation>
    </message>
    <message>
        <source>WHAT?!</source>
        <translation>WAT?!</translation>
    </message>
    <message>
        <source>You didn&apos;t even get one right!</source>
        <translation>Je hebt er niet eens één goed!</translation>
    </message>
    <message>
        <source>I would study a lot if I were you!</source>
        <translation>Ik zou maar flink gaan leren!</translation>
    </message>
    <message>
        <source>RESULT</source>
        <extracomment>The results dialog&apos;s headline for a score between 1 and 99 percent.</extracomment>
        <translation>UITSLAG</translation>
    </message>
    <message>
        <source>You got %1 percent right!</source>
        <translation>Je hebt %1 procent goed!</translation>
    </message>
    <message>
        <source>You definately need practice!</source>
        <translation>Je moet echt meer oefenen!</translation>
    </message>
    <message>
        <source>You got %1 percent right.</source>
        <translation>Je hebt %1 procent goed.</translation>
    </message>
    <message>
        <source>A bit rusty, but getting there.</source>
        <translation>Wat roestig, maar het komt er wel.</translation>
    </message>
    <message>
        <source>Good Work! keep at it!</source>
        <translation>Goed gedaan! Ga zo door!</translation>
    </message>
    <message>
        <source>WOW!!</source>
        <translation>WOW!!</translation>
    </message>
    <message>
        <source>You got all the questions right!</source>
        <translation>Je hebt alle vragen goed!</translation>
    </message>
    <message>
        <source>Excellent work!!</source>
        <translation>Uitstekend gedaan!!</translation>
    </message>
    <message>
        <source>This session&apos;s average pass rate is %1 percent.</source>
        <translation>Gemiddelde score deze sessie: %1 procent.</translation>
    </message>
    <message>
        <source>All time average is %1</source>
        <extracomment>%1 is the average percentage of every test since the scores were last reset.</extracomment>
        <translation>Totaalgemiddelde: %1</translation>
    </message>
    <message>
        <source>CFG Malfunction. Using default settings</source>
        <translation>CFG-fout. De standaardinstellingen worden gebruikt</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>The choice to ask the other way round could not be saved to %1.</source>
        <translation>De keuze om andersom te vragen kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The import choices for %1 could not be saved to %2.</source>
        <translation>De importkeuzes voor %1 konden niet worden opgeslagen in %2.</translation>
    </message>
    <message>
        <source>Sound On</source>
        <extracomment>The Option menu&apos;s entry while the sound cues play; choosing it turns them off.</extracomment>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <extracomment>The Option menu&apos;s entry while the sound cues are silent; choosing it turns them on.</extracomment>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>The main window&apos;s heading during a test; %1 is the question&apos;s number in the test.</extracomment>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <source>You currently have %1 out of %2 questions right.</source>
        <translation>Je hebt nu %1 van de %2 vragen goed.</translation>
    </message>
    <message>
        <source>QUELLORN</source>
        <extracomment>The main window&apos;s heading when no test runs: the program&apos;s name, in capitals.</extracomment>
        <translation>QUELLORN</translation>
    </message>
    <message>
        <source>A test has 10, 20 or 30 questions. Choose one in the Option menu.</source>
        <translation>Een toets heeft 10, 20 of 30 vragen. Kies er een in het menu Opties.</translation>
    </message>
    <message>
        <source>RIGHT!</source>
        <extracomment>The main window&apos;s heading after a right answer.</extracomment>
        <translation>GOED!</translation>
    </message>
    <message>
        <source>WRONG. It is %1</source>
        <extracomment>The main window&apos;s heading after a wrong answer; %1 is the right answer.</extracomment>
        <translation>FOUT. Het is %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Kon %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file filter of the open and save dialogs. Keep &quot;(*)&quot;.</extracomment>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Er is geen bestand gekozen.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Je mag %1 niet lezen.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is too large: files of more than %L2 MiB are not read.</source>
        <translation>%1 is te groot: bestanden van meer dan %L2 MiB worden niet gelezen.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, so it cannot be read.</source>
        <translation>%1 is geen gewoon bestand en kan dus niet gelezen worden.</translation>
    </message>
    <message>
        <source>Word lists (*.tsv *.csv *.kvtml)</source>
        <translation>Woordenlijsten (*.tsv *.csv *.kvtml)</translation>
    </message>
    <message>
        <source>KVTML word list (*.kvtml)</source>
        <translation>KVTML-woordenlijst (*.kvtml)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Door komma&apos;s gescheiden waarden (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv)</source>
        <translation>Door tabs gescheiden waarden (*.tsv)</translation>
    </message>
    <message>
        <source>No word pairs could be read from %1.</source>
        <translation>Uit %1 kon geen enkel woordpaar worden gelezen.</translation>
    </message>
    <message>
        <source>QuellOrn could not make its lock file %1.</source>
        <translation>QuellOrn kon zijn vergrendelbestand %1 niet maken.</translation>
    </message>
    <message>
        <source>QuellOrn is already running, but it does not answer.</source>
        <translation>QuellOrn draait al, maar antwoordt niet.</translation>
    </message>
    <message>
        <source>QuellOrn could not listen on %1: %2</source>
        <translation>QuellOrn kon niet luisteren op %1: %2</translation>
    </message>
    <message>
        <source>QuellOrn needs a folder of your own for its lock file; %1 is not.</source>
        <translation>QuellOrn heeft voor zijn vergrendelbestand een eigen map nodig; %1 is dat niet.</translation>
    </message>
    <message>
        <source>This list has words in one language only: there are no answers to ask for.</source>
        <translation>Deze lijst heeft woorden in maar één taal: er zijn geen antwoorden om naar te vragen.</translation>
    </message>
    <message>
        <source>This list has %L1 pairs; a test bank holds %L2: the first %L2 are used</source>
        <translation>Deze lijst heeft %L1 paren; een testbank bevat er %L2: de eerste %L2 worden gebruikt</translation>
    </message>
    <message>
        <source>No words of this list have been asked yet.</source>
        <translation>Er is nog geen woord van deze lijst gevraagd.</translation>
    </message>
    <message>
        <source>No words of any list have been asked yet.</source>
        <translation>Er is nog geen woord van een lijst gevraagd.</translation>
    </message>
    <message>
        <source>Due words of all lists</source>
        <extracomment>The name a round of the words due in every list is recorded under in the history.</extracomment>
        <translation>Te herhalen woorden van alle lijsten</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <extracomment>When words are due next: %1 in &quot;No words are due. Next: %1, %2.&quot;, and the review&apos;s &quot;Due again&quot; column.</extracomment>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <extracomment>When words are due next: %1 in &quot;No words are due. Next: %1, %2.&quot;, and the review&apos;s &quot;Due again&quot; column.</extracomment>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>No words are due. Next: %1, %2.</source>
        <extracomment>%1 is when the next words are due (&quot;tomorrow&quot;, &quot;in 3 days&quot;), %2 how many (&quot;5 words&quot;).</extracomment>
        <translation>Er zijn geen woorden te herhalen. Volgende: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <extracomment>How many words are due next: %2 in &quot;No words are due. Next: %1, %2.&quot;</extracomment>
        <translation>
            <numerusform>%n woord</numerusform>
            <numerusform>%n woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry of Lists &gt; Recent Lists: %1 is the list&apos;s title, %2 its file&apos;s name.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The recent lists could not be kept in %1.</source>
        <extracomment>On standard error. %1 is the preferences file.</extracomment>
        <translation>De recente lijsten konden niet in %1 bewaard worden.</translation>
    </message>
    <message>
        <source>%1 is no longer there. It has been taken off Recent Lists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 is er niet meer. Het is uit Recente lijsten gehaald.</translation>
    </message>
    <message>
        <source>%1 can no longer be read. It has been taken off Recent Lists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 kan niet meer gelezen worden. Het is uit Recente lijsten gehaald.</translation>
    </message>
    <message>
        <source>%1 could not be read as a list. It has been taken off Recent Lists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 kon niet als lijst gelezen worden. Het is uit Recente lijsten gehaald.</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>When a word is due again: in the review&apos;s &quot;Due again&quot; column (an overdue word is due today).</extracomment>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>Practice: word %1 of %2 (again)</source>
        <extracomment>The progress line of a practice round when a word answered wrong is asked again: %1 is the number of words typed right so far plus one, %2 the words.</extracomment>
        <translation>Oefenen: woord %1 van %2 (nog een keer)</translation>
    </message>
    <message>
        <source>Practice: word %1 of %2</source>
        <extracomment>The progress line of a practice round: %1 is the number of words typed right so far plus one, %2 the words in the round.</extracomment>
        <translation>Oefenen: woord %1 van %2</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 right first time.</source>
        <extracomment>The results of a practice round that asked every word answered wrong again until it was typed right: %1 words of the %2 in the round were typed right the first time they were asked.</extracomment>
        <translation>Oefenen: %1 van de %2 meteen goed.</translation>
    </message>
    <message>
        <source>The shared folder %1 is gone. Your tests are kept; they will be shared when it is back.</source>
        <extracomment>%1 is the folder the learner chose for sharing their progress</extracomment>
        <translation>De gedeelde map %1 is verdwenen. Je toetsen blijven bewaard; ze worden gedeeld zodra de map terug is.</translation>
    </message>
    <message>
        <source>This computer&apos;s tests could not be written to %1: %2. They are kept and will be written after the next test.</source>
        <extracomment>%1 is a file in the shared folder, %2 the system&apos;s reason</extracomment>
        <translation>De toetsen van deze computer konden niet worden geschreven naar %1: %2. Ze blijven bewaard en worden na de volgende toets geschreven.</translation>
    </message>
    <message>
        <source>The progress of other computers could not be read from %1: %2.</source>
        <extracomment>%1 is a file in the shared folder, %2 the system&apos;s reason</extracomment>
        <translation>De voortgang van andere computers kon niet worden gelezen uit %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <extracomment>%1 is the folder the learner chose for sharing their progress</extracomment>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>The settings for sharing could not be kept in %1. Sharing goes on until the program is closed.</source>
        <extracomment>%1 is the program&apos;s configuration file</extracomment>
        <translation>De instellingen voor delen konden niet worden bewaard in %1. Delen gaat door tot het programma wordt gesloten.</translation>
    </message>
    <message>
        <source>The progress of other computers could not be added to this computer&apos;s history: %1</source>
        <extracomment>%1 is the history&apos;s own reason</extracomment>
        <translation>De voortgang van andere computers kon niet worden toegevoegd aan de geschiedenis van deze computer: %1</translation>
    </message>
</context>
<context>
    <name>RecentListsMenu</name>
    <message>
        <source>&amp;Recent Lists</source>
        <extracomment>Submenu of the word lists loaded last, most recent first.</extracomment>
        <translation>&amp;Recente lijsten</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The Recent Lists submenu when no list has been loaded yet.</extracomment>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>ResetScoresDialog</name>
    <message>
        <source>Reset</source>
        <extracomment>Title of the box that asks whether to reset all scores to zero.</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Reset all scores to zero?</source>
        <translation>Alle scores op nul zetten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Reset all scores to zero?&quot;</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Reset all scores to zero?&quot;</extracomment>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Results</source>
        <extracomment>Title of the box with a finished test&apos;s result.</extracomment>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the results.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Test</source>
        <translation>Laatste toets bekijken</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the question&apos;s number in the test.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <extracomment>Column heading: what the learner typed.</extracomment>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Right answer</source>
        <extracomment>Column heading: the answer the list holds.</extracomment>
        <translation>Juiste antwoord</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>Column heading: right or wrong.</extracomment>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Questions of the last test</source>
        <translation>Vragen van de laatste toets</translation>
    </message>
    <message>
        <source>Struck through</source>
        <extracomment>The legend&apos;s mark for typed letters that do not belong; the next text follows it.</extracomment>
        <translation>Doorgestreept</translation>
    </message>
    <message>
        <source>: typed, but does not belong.</source>
        <translation>: getypt, maar hoort er niet bij.</translation>
    </message>
    <message>
        <source>Underlined</source>
        <extracomment>The legend&apos;s mark for letters left out; the next text follows it.</extracomment>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>: left out of your answer.</source>
        <translation>: ontbreekt in je antwoord.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected rows.</extracomment>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Copy Rows</source>
        <translation>Rijen kopiëren</translation>
    </message>
    <message>
        <source>No test has been taken yet.</source>
        <translation>Er is nog geen toets gemaakt.</translation>
    </message>
    <message>
        <source>Practice round</source>
        <extracomment>The kind of run the review shows; the summary line goes on from it.</extracomment>
        <translation>Oefenronde</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>%1, asked the other way round</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice round&quot;.</extracomment>
        <translation>%1, andersom gevraagd</translation>
    </message>
    <message>
        <source>%1, %2 of %3 asked the other way round</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice round&quot;; %2 of the %3 questions were asked from the answer side.</extracomment>
        <translation>%1, %2 van %3 andersom gevraagd</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <extracomment>%1 is the kind of run (&quot;Test&quot;), %2 the right answers, %3 the questions asked.</extracomment>
        <translation>%1: %2 van de %3 goed</translation>
    </message>
    <message>
        <source>%1 (ended early)</source>
        <extracomment>%1 is the summary line of a test that was ended before its last question.</extracomment>
        <translation>%1 (eerder gestopt)</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The verdict cell of a right answer.</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The verdict cell of a wrong answer.</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Wrong (accents only)</source>
        <translation>Fout (alleen accenten)</translation>
    </message>
    <message>
        <source>Wrong (extra blank)</source>
        <translation>Fout (extra spatie)</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Said by a screen reader for an empty answer: &quot;you typed nothing&quot;.</extracomment>
        <translation>niets</translation>
    </message>
    <message>
        <source>Question %1, right: you typed %2</source>
        <extracomment>Said by a screen reader: %1 the question&apos;s number, %2 what was typed.</extracomment>
        <translation>Vraag %1, goed: je typte %2</translation>
    </message>
    <message>
        <source>Question %1, wrong, accents only: you typed %2, the right answer is %3</source>
        <extracomment>Said by a screen reader: %1 the question&apos;s number, %2 what was typed, %3 the right answer.</extracomment>
        <translation>Vraag %1, fout, alleen accenten: je typte %2, het juiste antwoord is %3</translation>
    </message>
    <message>
        <source>Question %1, wrong, extra blank: you typed %2, the right answer is %3</source>
        <extracomment>Said by a screen reader: %1 the question&apos;s number, %2 what was typed, %3 the right answer.</extracomment>
        <translation>Vraag %1, fout, extra spatie: je typte %2, het juiste antwoord is %3</translation>
    </message>
    <message>
        <source>Question %1, wrong: you typed %2, the right answer is %3</source>
        <extracomment>Said by a screen reader: %1 the question&apos;s number, %2 what was typed, %3 the right answer.</extracomment>
        <translation>Vraag %1, fout: je typte %2, het juiste antwoord is %3</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <extracomment>Shown in the cell of an empty answer.</extracomment>
        <translation>(niets)</translation>
    </message>
    <message>
        <source>Due again</source>
        <extracomment>Column heading: when the word is asked again (&quot;today&quot;, &quot;tomorrow&quot;, &quot;in 3 days&quot;).</extracomment>
        <translation>Weer te herhalen</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>Column heading: the list the word came from, in a round of the words of several lists.</extracomment>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>%1; due again %2</source>
        <extracomment>Said by a screen reader after the row&apos;s verdict: %1 the row so far, %2 when the word is due again (&quot;tomorrow&quot;, &quot;in 3 days&quot;).</extracomment>
        <translation>%1; %2 weer te herhalen</translation>
    </message>
    <message>
        <source>%1; from the list %2</source>
        <extracomment>Said by a screen reader after the row&apos;s verdict: %1 the row so far, %2 the title of the list the word came from.</extracomment>
        <translation>%1; uit de lijst %2</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Share Progress Between Computers</source>
        <extracomment>Title of the window that shares progress through a synced folder.</extracomment>
        <translation>Voortgang delen tussen computers</translation>
    </message>
    <message>
        <source>Share your progress with your other computers through a folder that your sync tool (Syncthing, Nextcloud, a network drive) already keeps the same on each of them. Each computer writes only its own file there and reads the others&apos;; never put the history itself in that folder.</source>
        <translation>Deel je voortgang met je andere computers via een map die je synchronisatieprogramma (Syncthing, Nextcloud, een netwerkschijf) al op elk van die computers gelijk houdt. Elke computer schrijft daar alleen zijn eigen bestand en leest die van de andere; zet de geschiedenis zelf nooit in die map.</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <extracomment>Label before the shared folder&apos;s path.</extracomment>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>C&amp;hoose Folder…</source>
        <translation>Map &amp;kiezen…</translation>
    </message>
    <message>
        <source>&amp;Stop Sharing</source>
        <extracomment>Button: stop writing to the shared folder; what was merged stays.</extracomment>
        <translation>Delen s&amp;toppen</translation>
    </message>
    <message>
        <source>Computers seen in the folder:</source>
        <extracomment>Heading over the table of computers whose files are in the shared folder.</extracomment>
        <translation>Computers in de map:</translation>
    </message>
    <message>
        <source>Computers seen in the folder</source>
        <translation>Computers in de map</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Column heading: a computer&apos;s name.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tests</source>
        <extracomment>Column heading: how many tests and practice rounds the computer wrote.</extracomment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Last answer</source>
        <extracomment>Column heading: the day of the computer&apos;s latest answer.</extracomment>
        <translation>Laatste antwoord</translation>
    </message>
    <message>
        <source>No computer has written to the folder yet.</source>
        <extracomment>Shown instead of the table while no computer has written to the folder.</extracomment>
        <translation>Nog geen enkele computer heeft in de map geschreven.</translation>
    </message>
    <message>
        <source>Choose the Shared Folder</source>
        <extracomment>Title of the dialog that chooses the folder to share through.</extracomment>
        <translation>Gedeelde map kiezen</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Shown in the empty folder box while nothing is shared.</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Sharing: each test you finish is written to the folder, and the tests of your other computers are added here. Stop Sharing stops writing and keeps everything added so far.</source>
        <translation>Gedeeld: elke toets die je afmaakt, wordt in de map geschreven, en de toetsen van je andere computers worden hier toegevoegd. Delen stoppen stopt het schrijven en houdt alles wat al is toegevoegd.</translation>
    </message>
    <message>
        <source>Not sharing: the tests you take stay on this computer. Tests added from other computers before stay in your history.</source>
        <translation>Niet gedeeld: de toetsen die je maakt, blijven op deze computer. Toetsen die eerder van andere computers zijn toegevoegd, blijven in je geschiedenis.</translation>
    </message>
    <message numerus="yes">
        <source>%n test(s) in the folder could not be read and were skipped.</source>
        <translation>
            <numerusform>%n toets in de map kon niet worden gelezen en is overgeslagen.</numerusform>
            <numerusform>%n toetsen in de map konden niet worden gelezen en zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <extracomment>A computer&apos;s name in the table, marked as the one the program runs on.</extracomment>
        <translation>%1 (deze computer)</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In the Last answer column: the computer wrote no test yet.</extracomment>
        <translation>nog geen</translation>
    </message>
</context>
<context>
    <name>StartTestDialog</name>
    <message>
        <source>QuellOrn</source>
        <extracomment>Title of the box that asks whether to start a new test: the program&apos;s name.</extracomment>
        <translation>QuellOrn</translation>
    </message>
    <message>
        <source>Would you like to start a new test?</source>
        <translation>Wil je een nieuwe toets beginnen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answer to &quot;Would you like to start a new test?&quot;</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answer to &quot;Would you like to start a new test?&quot;</extracomment>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 opnieuw &amp;doen</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Quellorn</source>
        <extracomment>Title of the welcome box: the program&apos;s name.</extracomment>
        <translation>Quellorn</translation>
    </message>
    <message>
        <source>Welcome to QuellOrn!</source>
        <translation>Welkom bij QuellOrn!</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the welcome box and loads the default word list.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WordListEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Woordenlijsteditor</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <extracomment>%1 is the list&apos;s name.</extracomment>
        <translation>Wil je de wijzigingen in ‘%1’ opslaan voordat de lijst sluit?</translation>
    </message>
    <message>
        <source>Save Word List</source>
        <translation>Woordenlijst opslaan</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 bestaat al. Wil je het vervangen?</translation>
    </message>
    <message>
        <source>New word list</source>
        <translation>Nieuwe woordenlijst</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Said by a screen reader: the box with the list&apos;s title.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Said by a screen reader: the box with the text to find.</extracomment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>A word in a question or answer</source>
        <translation>Een woord in een vraag of antwoord</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>Said by a screen reader: the table of word pairs.</extracomment>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Warnings</source>
        <extracomment>Said by a screen reader: the line with the list&apos;s warnings.</extracomment>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save and &amp;Load for the Next Test</source>
        <translation>Opslaan en &amp;laden voor de volgende toets</translation>
    </message>
    <message>
        <source>Save and Load</source>
        <extracomment>Short text of the tool button that saves the list and loads it for the next test.</extracomment>
        <translation>Opslaan en laden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Copy Rows</source>
        <translation>Rijen &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>Rijen &amp;plakken</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Vol&amp;gende zoeken</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <extracomment>Menu of the rows of word pairs: add, delete, move, sort.</extracomment>
        <translation>&amp;Rijen</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Rij &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>Rijen &amp;verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Sort by &amp;Question</source>
        <translation>Sorteren op vr&amp;aag</translation>
    </message>
    <message>
        <source>Sort by A&amp;nswer</source>
        <translation>Sorteren op a&amp;ntwoord</translation>
    </message>
    <message>
        <source>&amp;Trim Blanks from Answers</source>
        <translation>&amp;Spaties rond antwoorden weghalen</translation>
    </message>
    <message>
        <source>Trim Blanks</source>
        <extracomment>Short text of the tool button that removes blanks around the answers.</extracomment>
        <translation>Spaties weghalen</translation>
    </message>
    <message>
        <source>Not saved: this is a copy of %1. Save it under a new name.</source>
        <translation>Niet opgeslagen: dit is een kopie van %1. Sla hem op onder een nieuwe naam.</translation>
    </message>
    <message>
        <source>Not saved. %1</source>
        <extracomment>%1 is why, as the system reported it.</extracomment>
        <translation>Niet opgeslagen. %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Not saved: the list has %1 pairs and one list can hold at most %2. Delete rows or split the list.</source>
        <translation>Niet opgeslagen: de lijst heeft %1 paren en een lijst kan er hoogstens %2 hebben. Verwijder rijen of splits de lijst.</translation>
    </message>
    <message>
        <source>word list</source>
        <extracomment>A list&apos;s name in a file name when it has no title.</extracomment>
        <translation>woordenlijst</translation>
    </message>
    <message>
        <source>copy of %1</source>
        <extracomment>%1 is the name of the file the list was copied from.</extracomment>
        <translation>kopie van %1</translation>
    </message>
    <message>
        <source>untitled list</source>
        <extracomment>The name of a new list that was never saved.</extracomment>
        <translation>naamloze lijst</translation>
    </message>
    <message>
        <source>%1[*] – QuellOrn Word List Editor</source>
        <extracomment>%1 is the list&apos;s name; [*] marks unsaved changes and must stay.</extracomment>
        <translation>%1[*] – QuellOrn Woordenlijsteditor</translation>
    </message>
    <message>
        <source>… and %1 more: see the marked cells.</source>
        <extracomment>%1 is the number of warnings not listed.</extracomment>
        <translation>… en nog %1: zie de gemarkeerde cellen.</translation>
    </message>
    <message>
        <source>No words yet: add a row, or paste rows from a spreadsheet or a text.</source>
        <translation>Nog geen woorden: voeg een rij toe, of plak rijen uit een spreadsheet of een tekst.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Geen problemen gevonden.</translation>
    </message>
    <message>
        <source>Found in row %1</source>
        <extracomment>%1 is a row number.</extracomment>
        <translation>Gevonden in rij %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the list</source>
        <extracomment>%1 is the text looked for.</extracomment>
        <translation>&quot;%1&quot; staat niet in de lijst</translation>
    </message>
    <message>
        <source>Nothing to paste: copy rows of a spreadsheet, or lines of text with a tab or a comma between question and answer.</source>
        <translation>Niets om te plakken: kopieer rijen uit een spreadsheet, of regels tekst met een tab of een komma tussen vraag en antwoord.</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>%n rij gekopieerd</numerusform>
            <numerusform>%n rijen gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s) at the end</source>
        <translation>
            <numerusform>%n rij achteraan geplakt</numerusform>
            <numerusform>%n rijen achteraan geplakt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>Change Title</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Titel wijzigen</translation>
    </message>
    <message>
        <source>Edit Question</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Vraag bewerken</translation>
    </message>
    <message>
        <source>Edit Answer</source>
        <translation>Antwoord bewerken</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Rijen verwijderen</translation>
    </message>
    <message>
        <source>Move Row</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Rij verplaatsen</translation>
    </message>
    <message>
        <source>Sort</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Trim Blanks</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Spaties weghalen</translation>
    </message>
    <message>
        <source>The list has %1 pairs, but one list can hold at most %2: it can&apos;t be saved like this. Delete rows or split the list.</source>
        <translation>De lijst heeft %1 paren, maar een lijst kan er hoogstens %2 hebben: zo kan hij niet worden opgeslagen. Verwijder rijen of splits de lijst.</translation>
    </message>
    <message>
        <source>Row %1: the question is empty.</source>
        <extracomment>%1 is a row number.</extracomment>
        <translation>Rij %1: de vraag is leeg.</translation>
    </message>
    <message>
        <source>Row %1: the answer is empty.</source>
        <extracomment>%1 is a row number.</extracomment>
        <translation>Rij %1: het antwoord is leeg.</translation>
    </message>
    <message>
        <source>Row %1: the same question is in row %2.</source>
        <extracomment>%1 and %2 are row numbers.</extracomment>
        <translation>Rij %1: dezelfde vraag staat in rij %2.</translation>
    </message>
    <message>
        <source>Row %1: the answer starts or ends with a blank, so it can never be typed right.</source>
        <extracomment>%1 is a row number.</extracomment>
        <translation>Rij %1: het antwoord begint of eindigt met een spatie, dus het kan nooit goed worden getypt.</translation>
    </message>
    <message>
        <source>Add Row</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Rij toevoegen</translation>
    </message>
    <message>
        <source>Paste Rows</source>
        <extracomment>An undo step, shown after &quot;Undo&quot; and &quot;Redo&quot; in the Edit menu.</extracomment>
        <translation>Rijen plakken</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Woordenlijst importeren</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is the format (&quot;Tab-separated values&quot;), %2 the file&apos;s name.</extracomment>
        <translation>%1 uit %2</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;Eerste rij geeft de namen van de kolommen</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <extracomment>Button that swaps the question and answer columns.</extracomment>
        <translation>&amp;Omwisselen</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <extracomment>The column of the file that becomes the question.</extracomment>
        <translation>&amp;Vraag:</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The column of the file that becomes the answer.</extracomment>
        <translation>&amp;Antwoord:</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>Loads the previewed list as the question file.</extracomment>
        <translation>&amp;Laden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pair(s)</source>
        <extracomment>The number of question and answer pairs the list will have.</extracomment>
        <translation>
            <numerusform>%Ln paar</numerusform>
            <numerusform>%Ln paren</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose two different columns for the question and the answer.</source>
        <translation>Kies twee verschillende kolommen voor de vraag en het antwoord.</translation>
    </message>
    <message>
        <source>The file could not be read to its end: only the rows before the fault are shown.</source>
        <translation>Het bestand kon niet tot het einde gelezen worden: alleen de rijen vóór de fout worden getoond.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) with an empty question or answer will be left out.</source>
        <translation>
            <numerusform>%n rij met een lege vraag of een leeg antwoord wordt weggelaten.</numerusform>
            <numerusform>%n rijen met een lege vraag of een leeg antwoord worden weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) appear more than once.</source>
        <translation>
            <numerusform>%n vraag komt meer dan eens voor.</numerusform>
            <numerusform>%n vragen komen meer dan eens voor.</numerusform>
        </translation>
    </message>
    <message>
        <source>KVTML word list</source>
        <translation>KVTML-woordenlijst</translation>
    </message>
    <message>
        <source>Flashcard export, separated by %1</source>
        <extracomment>%1 is how the fields are separated, such as &quot;tabs&quot;.</extracomment>
        <translation>Export van flashcards, met %1 als scheidingsteken</translation>
    </message>
    <message>
        <source>Tab-separated values</source>
        <translation>Door tabs gescheiden waarden</translation>
    </message>
    <message>
        <source>Comma-separated values, separated by %1</source>
        <extracomment>%1 is how the fields are separated, such as &quot;semicolons&quot;.</extracomment>
        <translation>Door komma&apos;s gescheiden waarden, met %1 als scheidingsteken</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its first words.</extracomment>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is the column&apos;s number.</extracomment>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>tabs</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>tabs</translation>
    </message>
    <message>
        <source>semicolons</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>puntkomma&apos;s</translation>
    </message>
    <message>
        <source>spaces</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>spaties</translation>
    </message>
    <message>
        <source>vertical bars</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>verticale strepen</translation>
    </message>
    <message>
        <source>colons</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>dubbele punten</translation>
    </message>
    <message>
        <source>commas</source>
        <extracomment>Completes &quot;separated by %1&quot;.</extracomment>
        <translation>komma&apos;s</translation>
    </message>
</context>
<context>
    <name>WordPair</name>
    <message>
        <source>Question</source>
        <extracomment>The side of a word pair that is asked: a column heading or the name of the question box.</extracomment>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The side of a word pair that is typed: a column heading or the name of the answer box.</extracomment>
        <translation>Antwoord</translation>
    </message>
</context>
</TS>
