<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- English is the language of the sources: only the plural forms are here. -->
<TS version="2.1" language="en_US">
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n earlier test(s) that could not be recorded then are recorded now.</source>
        <translation>
            <numerusform>%n earlier test that could not be recorded then is recorded now.</numerusform>
            <numerusform>%n earlier tests that could not be recorded then are recorded now.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <extracomment>When words are due next: %1 in &quot;No words are due. Next: %1, %2.&quot;, and the review&apos;s &quot;Due again&quot; column.</extracomment>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s)</source>
        <extracomment>How many words are due next: %2 in &quot;No words are due. Next: %1, %2.&quot;</extracomment>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n tests from %1 to %2; the latest %3 percent, the running average %4 percent.</source>
        <translation>
            <numerusform>%n test from %1 to %2; the latest %3 percent, the running average %4 percent.</numerusform>
            <numerusform>%n tests from %1 to %2; the latest %3 percent, the running average %4 percent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordListEditor</name>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>Copied %n row</numerusform>
            <numerusform>Copied %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s) at the end</source>
        <translation>
            <numerusform>Pasted %n row at the end</numerusform>
            <numerusform>Pasted %n rows at the end</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message numerus="yes">
        <source>%Ln pair(s)</source>
        <extracomment>The number of question and answer pairs the list will have.</extracomment>
        <translation>
            <numerusform>%Ln pair</numerusform>
            <numerusform>%Ln pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) with an empty question or answer will be left out.</source>
        <translation>
            <numerusform>%n row with an empty question or answer will be left out.</numerusform>
            <numerusform>%n rows with an empty question or answer will be left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) appear more than once.</source>
        <translation>
            <numerusform>%n question appears more than once.</numerusform>
            <numerusform>%n questions appear more than once.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message numerus="yes">
        <source>%n test(s) in the folder could not be read and were skipped.</source>
        <translation>
            <numerusform>%n test in the folder could not be read and was skipped.</numerusform>
            <numerusform>%n tests in the folder could not be read and were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
