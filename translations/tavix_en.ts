<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>top left; key %1</numerusform>
            <numerusform>top left; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>top right; key %1</numerusform>
            <numerusform>top right; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>bottom left; key %1</numerusform>
            <numerusform>bottom left; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>bottom right; key %1</numerusform>
            <numerusform>bottom right; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>begins a new game; key %1</numerusform>
            <numerusform>begins a new game; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>steps the level from 1 to 9; key %1</numerusform>
            <numerusform>steps the level from 1 to 9; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>closes the board; key %1</numerusform>
            <numerusform>closes the board; keys %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>writes a mail to this address; key %1</numerusform>
            <numerusform>writes a mail to this address; keys %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>ignoring the settings file %1: it is larger than %n byte</numerusform>
            <numerusform>ignoring the settings file %1: it is larger than %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>ignoring the settings file %1: it is larger than %n KiB</numerusform>
            <numerusform>ignoring the settings file %1: it is larger than %n KiB</numerusform>
        </translation>
    </message>
</context>
</TS>
