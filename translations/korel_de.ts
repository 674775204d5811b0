<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="MoreColors">
        <source>More colours…</source>
        <translation>Weitere Farben…</translation>
    </message>
    <message id="ValueRange">
        <source>Value range</source>
        <translation>Wertebereich</translation>
    </message>
    <message id="ValueNotNull">
        <source>Value must not be empty</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
    <message id="Success">
        <source> succeeded</source>
        <translation> erfolgreich</translation>
    </message>
    <message id="Fail">
        <source> failed</source>
        <translation> fehlgeschlagen</translation>
    </message>
    <message id="SelectColor">
        <source>Select colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message id="PropertyChange">
        <source>Change %1</source>
        <extracomment>Undo text of a property edit; %1 is the property&apos;s label</extracomment>
        <translation>%1 ändern</translation>
    </message>
    <message id="PropertyFilter">
        <source>Filter</source>
        <extracomment>Placeholder of the field that narrows the rows by name</extracomment>
        <translation>Filtern</translation>
    </message>
</context>
</TS>
