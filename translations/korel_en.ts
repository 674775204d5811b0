<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="MoreColors">
        <source>More colours…</source>
        <translation>More colours…</translation>
    </message>
    <message id="ValueRange">
        <source>Value range</source>
        <translation>Value range</translation>
    </message>
    <message id="ValueNotNull">
        <source>Value must not be empty</source>
        <translation>Value must not be empty</translation>
    </message>
    <message id="Success">
        <source> succeeded</source>
        <translation> succeeded</translation>
    </message>
    <message id="Fail">
        <source> failed</source>
        <translation> failed</translation>
    </message>
    <message id="SelectColor">
        <source>Select colour</source>
        <translation>Select colour</translation>
    </message>
    <message id="PropertyChange">
        <source>Change %1</source>
        <extracomment>Undo text of a property edit; %1 is the property&apos;s label</extracomment>
        <translation>Change %1</translation>
    </message>
    <message id="PropertyFilter">
        <source>Filter</source>
        <extracomment>Placeholder of the field that narrows the rows by name</extracomment>
        <translation>Filter</translation>
    </message>
</context>
</TS>
