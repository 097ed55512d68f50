<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Gra pamięciowa. Powtórz nuty, które gra plansza. %1 zaczyna grę; %2 i %3 przesuwają fokus, a %4 naciska to, co go ma; %5 zamyka planszę. Każdy element podaje własne klawisze.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>u góry po lewej; klawisz %1</numerusform>
            <numerusform>u góry po lewej; klawisze %1</numerusform>
            <numerusform>u góry po lewej; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>u góry po prawej; klawisz %1</numerusform>
            <numerusform>u góry po prawej; klawisze %1</numerusform>
            <numerusform>u góry po prawej; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>u dołu po lewej; klawisz %1</numerusform>
            <numerusform>u dołu po lewej; klawisze %1</numerusform>
            <numerusform>u dołu po lewej; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>u dołu po prawej; klawisz %1</numerusform>
            <numerusform>u dołu po prawej; klawisze %1</numerusform>
            <numerusform>u dołu po prawej; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>zaczyna nową grę; klawisz %1</numerusform>
            <numerusform>zaczyna nową grę; klawisze %1</numerusform>
            <numerusform>zaczyna nową grę; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>zmienia poziom od 1 do 9; klawisz %1</numerusform>
            <numerusform>zmienia poziom od 1 do 9; klawisze %1</numerusform>
            <numerusform>zmienia poziom od 1 do 9; klawisze %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>poziom</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>zamyka planszę; klawisz %1</numerusform>
            <numerusform>zamyka planszę; klawisze %1</numerusform>
            <numerusform>zamyka planszę; klawisze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>pisze wiadomość na ten adres; klawisz %1</numerusform>
            <numerusform>pisze wiadomość na ten adres; klawisze %1</numerusform>
            <numerusform>pisze wiadomość na ten adres; klawisze %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Nowoczesny</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Menu Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Port MIDI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>O programie Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Wbudowany syntezator</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Brak innych portów: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Wybierz SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFonty (*.sf2 *.sf3);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>Dźwięk pozostaje bez zmian</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Ten dźwięk nie może zagrać nut planszy.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>Dźwięk nie został zapamiętany</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>Plansza gra nim teraz, ale nie udało się go zapamiętać na następne uruchomienie.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>Motyw nie został zapamiętany</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>Plansza pokazuje teraz ten motyw, ale nie udało się go zapamiętać na następne uruchomienie.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>port %1 sekwencera ALSA, z własnymi dźwiękami tego urządzenia.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>wbudowany syntezator (FluidSynth) z SoundFontem %1. FluidSynth nie podaje nazwy ani licencji SoundFontu; robi to pakiet lub strona, z której pochodzi.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Ten to FluidR3 GM (fluid-soundfont-gm Debiana), na licencji MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Jak grać w Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Naciśnij &lt;b&gt;Start&lt;/b&gt; (zielony klejnot na środku albo %1), aby zacząć. Plansza zapala pole i gra jego nutę: powtórz ją, naciskając to pole lewym przyciskiem myszy albo jego klawiszem.&lt;/p&gt;&lt;p&gt;W każdej rundzie plansza gra cały ciąg od nowa, dłuższy o tyle nut, ile mówi poziom; powtórz go w całości. &lt;b&gt;Level&lt;/b&gt; (niebieski klejnot albo %2) ustala, o ile: od 1 do 9. &lt;b&gt;Power&lt;/b&gt; (czerwony klejnot albo %3) zamyka planszę.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wygrana&lt;/b&gt;: powtórz ósmą rundę. Pola zapalają się po kolei w rytm szybkiej, wznoszącej się melodii, która kończy się na żółtym polu.&lt;br&gt;&lt;b&gt;Przegrana&lt;/b&gt;: jedno złe naciśnięcie. Wszystkie cztery pola zapalają się razem trzy razy, za każdym razem z jedną niską nutą.&lt;/p&gt;&lt;p&gt;Naciśnij i przeciągnij czarne części planszy, aby ją przesunąć; w trakcie gry takie naciśnięcie liczy się jako odpowiedź, więc przesuwaj ją między grami. Prawy przycisk myszy otwiera menu planszy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Rozegrane
od uruchomienia</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Wygrane
od uruchomienia</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Najdłuższa runda
od uruchomienia</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Rozegrane
łącznie</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Wygrane
łącznie</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Najdłuższa runda
łącznie</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Gry na poziomie, od uruchomienia planszy i łącznie</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Gry na poziomie od uruchomienia planszy i łącznie. Najdłuższa runda to najwięcej nut, jakie powtórzono w jednej rundzie.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>Wyniki łączne nie są zapamiętywane: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Zapomina każdą grę, od uruchomienia i łącznie</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>O programie Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Gra pamięciowa: powtarzaj nuty, które gra plansza, w każdej rundzie dłuższy ciąg.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix jest wolnym oprogramowaniem na &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;licencji GNU General Public License w wersji 3 lub późniejszej&lt;/a&gt;; nie ma żadnej gwarancji.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dźwięk:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Kroje pisma:&lt;/b&gt; napisy klasycznej planszy są złożone krojem Comic Neue, a nowoczesnej i kontrastowej krojem Inter, oba na licencji SIL Open Font License 1.1, z fontów systemu (tutaj: %4 i %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Strona domowa&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Zgłoś błąd&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence: %1 is a reason such as &quot;There is no theme &apos;plaid&apos;&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Change the soundfont setting in %1 to a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or remove it to play with the system&apos;s soundfont.</source>
        <translation>Zmień ustawienie soundfont w %1 na pełny SoundFont General MIDI (SF2 lub SF3) z fortepianem w banku 0, programie 0 albo usuń je, aby grać z SoundFontem systemu.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Uruchom Tavix z pełnym SoundFontem General MIDI (SF2 lub SF3) z fortepianem w banku 0, programie 0 albo bez --soundfont, aby grać z SoundFontem systemu.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Zainstaluj SoundFont General MIDI (pakiet Debiana fluid-soundfont-gm) albo wskaż pełny SoundFont General MIDI (SF2 lub SF3) z fortepianem w banku 0, programie 0 w ustawieniu soundfont grupy [sound] w %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix nie może się uruchomić: nie da się odtworzyć jego SoundFontu.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: port MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix nie może się uruchomić: nie da się użyć portu MIDI.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Sprawdź, czy syntezator lub urządzenie jest podłączone i działa; tavix --list-midi-ports w terminalu wypisuje porty, które przyjmują nuty. Uruchomiony bez --midi-port Tavix gra na wbudowanym syntezatorze.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: brak sekwencera MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix nie może się uruchomić: port MIDI wymaga sekwencera ALSA, którego brakuje.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Załaduj go poleceniem: sudo modprobe snd-seq. Uruchomiony bez --midi-port Tavix gra na wbudowanym syntezatorze.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: brak dźwięku</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix nie może się uruchomić: nie udało się otworzyć żadnego wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Sprawdź, czy działa serwer dźwięku (PipeWire lub PulseAudio) albo czy karta dźwiękowa jest podłączona.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: motyw</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix nie może się uruchomić: nie ma takiego motywu.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Wybierz jeden z jego motywów (%1) opcją --theme albo w ustawieniu theme grupy [board] w %2, albo usuń to ustawienie, aby grać na klasycznej planszy.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Q, keypad 7, Home&quot;, &quot;classic, modern, high-contrast&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>keypad 7</source>
        <translation>klawiatura num. 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>klawiatura num. 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>klawiatura num. 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>klawiatura num. 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Enter klawiatury num.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>czerwone pole, u góry po lewej</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>niebieskie pole, u góry po prawej</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>zielone pole, u dołu po lewej</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>żółte pole, u dołu po prawej</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: nowa gra</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: następny poziom, od 1 do 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: zamyka planszę</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>adres na dole: pisze wiadomość</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>przenosi fokus na następny element: pola, Start, Level, Power, adres</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>przenosi fokus na poprzedni element</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>naciska element, który ma fokus (Start, gdy żaden go nie ma)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>otwiera menu planszy</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>zamyka menu lub okno dialogowe (nigdy planszę)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A i S oznaczają klawisze w tych miejscach klawiatury amerykańskiej, niezależnie od układu: A, Z, Q i S na francuskiej, apostrof, przecinek, A i O w układzie Dvorak.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence of the manual page: %1 is a line of --help, such as &quot;Show the version and exit&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetla tę pomoc i kończy</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetla wersję i kończy</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>gra nuty tym SoundFontem General MIDI (SF2 lub SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>wysyła nuty do tego portu sekwencera ALSA zamiast do wbudowanego syntezatora</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>wypisuje porty sekwencera ALSA, które przyjmują nuty, i kończy</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>rysuje planszę w tym motywie: classic (domyślny), modern lub high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>wypisuje motywy planszy i kończy</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>SoundFont, gdy nie podano --soundfont</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>motyw planszy, gdy nie podano --theme</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>opcja „%1” wymaga wartości (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont i --midi-port wykluczają się: port gra własnymi dźwiękami</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Użycie: tavix [OPCJA]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Gra pamięciowa z czterema świecącymi polami: plansza gra ciąg nut, który rośnie z każdą rundą; powtórz go myszą lub klawiszami.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Błędy prosimy zgłaszać na &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Ustawienia w $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Gdy XDG_CONFIG_HOME nie jest ustawiona, ustawienia są w ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja „%1”</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;%1&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczanych przez prawo.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Polecenie „tavix --help” poda więcej informacji.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>brak magistrali sesji: ta plansza działa osobno</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>brak magistrali sesji (%1): ta plansza działa osobno</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>magistrala sesji odmówiła nazwy %1 (%2): ta plansza działa osobno</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 na magistrali sesji nie odpowiedział jak działająca plansza (%2): ta plansza działa osobno</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>pomijam plik ustawień %1: nie da się go odczytać (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>pomijam plik ustawień %1: jest folderem</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>pomijam plik ustawień %1: jest potokiem nazwanym</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>pomijam plik ustawień %1: jest gniazdem</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>pomijam plik ustawień %1: jest urządzeniem</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>pomijam plik ustawień %1: nie jest zwykłym plikiem</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n bajt</numerusform>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n bajty</numerusform>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n KiB</numerusform>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n KiB</numerusform>
            <numerusform>pomijam plik ustawień %1: jest większy niż %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>nie znaleziono SoundFontu General MIDI (szukano w %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>nie ma pliku SoundFontu %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 to folder, nie SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>nie można odczytać SoundFontu %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 nie jest SoundFontem (brak nagłówka SF2 ani SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>SoundFont %1 jest uszkodzony (jego lista INFO jest dłuższa niż w jakimkolwiek SoundFoncie)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>brak użytecznego SoundFontu General MIDI: nie można wczytać %1 (FluidSynth go odrzucił)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>brak użytecznego SoundFontu General MIDI: nie można wczytać %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 nie jest SoundFontem General MIDI (nie ma Acoustic Grand Piano w banku 0, programie 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire nie odpowiedział: nie można utworzyć klienta PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>serwer dźwięku (PulseAudio lub PipeWire) nie odpowiedział: nie można utworzyć klienta PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>serwer dźwięku (PulseAudio lub PipeWire) nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>karta dźwiękowa (ALSA) się nie otworzyła: nie można utworzyć wyjścia ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>karta dźwiękowa (ALSA) się nie otworzyła: nie można otworzyć urządzenia ALSA %1: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>ten komputer nie ma sekwencera ALSA (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>nie można otworzyć sekwencera ALSA: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>nie ma klienta %1 sekwencera ALSA (tavix --list-midi-ports wypisuje porty, które przyjmują nuty)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>nie ma klienta sekwencera ALSA o nazwie „%1” (tavix --list-midi-ports wypisuje porty, które przyjmują nuty)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>„%1” może być dowolnym z klientów sekwencera ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>nie ma portu %1 sekwencera ALSA (tavix --list-midi-ports wypisuje porty, które przyjmują nuty)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>klient %1 sekwencera ALSA nie ma portu, który przyjmuje nuty (tavix --list-midi-ports wypisuje porty, które przyjmują nuty)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>port %1 sekwencera ALSA (%2: %3) nie przyjmuje nut (tavix --list-midi-ports wypisuje porty, które przyjmują nuty)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>nie można utworzyć portu sekwencera ALSA: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>nie można połączyć się z portem %1 sekwencera ALSA (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>nie skonfigurowano wyjścia MIDI</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>żadne wyjście MIDI nie jest otwarte</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>wyjście MIDI się nie otworzyło</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>nie można utworzyć syntezatora</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>nie można utworzyć syntezatora: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; wybrany w ustawieniu soundfont w %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>nie ma motywu „%1”, wybranego w ustawieniu theme w %2 (tavix --list-themes je wypisuje)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>nie ma motywu „%1” (tavix --list-themes je wypisuje)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>chromowana rama, pola w kratkę i przyciski-klejnoty (domyślny)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>płaska ciemna plansza w miękkim świetle: zapalone pole jarzy się</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>czarno-biała rama; każde pole z własną jasnością i wzorem</translation>
    </message>
</context>
</TS>
