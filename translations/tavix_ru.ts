<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>Игра на память. Повторяйте ноты, которые играет доска. %1 начинает игру; %2 и %3 перемещают фокус, а %4 нажимает то, что в фокусе; %5 закрывает доску. Каждый элемент называет свои клавиши.</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>вверху слева; клавиша %1</numerusform>
            <numerusform>вверху слева; клавиши %1</numerusform>
            <numerusform>вверху слева; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>вверху справа; клавиша %1</numerusform>
            <numerusform>вверху справа; клавиши %1</numerusform>
            <numerusform>вверху справа; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>внизу слева; клавиша %1</numerusform>
            <numerusform>внизу слева; клавиши %1</numerusform>
            <numerusform>внизу слева; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>внизу справа; клавиша %1</numerusform>
            <numerusform>внизу справа; клавиши %1</numerusform>
            <numerusform>внизу справа; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>начинает новую игру; клавиша %1</numerusform>
            <numerusform>начинает новую игру; клавиши %1</numerusform>
            <numerusform>начинает новую игру; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>переключает уровень от 1 до 9; клавиша %1</numerusform>
            <numerusform>переключает уровень от 1 до 9; клавиши %1</numerusform>
            <numerusform>переключает уровень от 1 до 9; клавиши %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>уровень</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>закрывает доску; клавиша %1</numerusform>
            <numerusform>закрывает доску; клавиши %1</numerusform>
            <numerusform>закрывает доску; клавиши %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>пишет письмо на этот адрес; клавиша %1</numerusform>
            <numerusform>пишет письмо на этот адрес; клавиши %1</numerusform>
            <numerusform>пишет письмо на этот адрес; клавиши %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Современная</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Меню Tavix</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>SoundFont…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>Порт MIDI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>О Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Встроенный синтезатор</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>Других портов нет: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>Выберите SoundFont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont (*.sf2 *.sf3);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>Звук остаётся прежним</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>Этот звук не может сыграть ноты доски.</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>Звук не сохранён</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>Доска играет им сейчас, но сохранить его для следующего запуска не удалось.</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>Тема не сохранена</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>Доска показывает эту тему сейчас, но сохранить её для следующего запуска не удалось.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>порт %1 секвенсора ALSA со звуками самого этого устройства.</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>встроенный синтезатор (FluidSynth) с SoundFont %1. FluidSynth не сообщает ни название, ни лицензию SoundFont; это делает пакет или сайт, откуда он взят.</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>Это FluidR3 GM (fluid-soundfont-gm в Debian) под лицензией MIT.</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Как играть в Tavix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Нажмите &lt;b&gt;Start&lt;/b&gt; (зелёный самоцвет в середине или %1), чтобы начать. Доска зажигает поле и играет его ноту: повторите её, нажав на это поле левой кнопкой мыши или его клавишей.&lt;/p&gt;&lt;p&gt;Каждый раунд доска играет всю последовательность заново, длиннее на столько нот, сколько задаёт уровень; повторите её целиком. &lt;b&gt;Level&lt;/b&gt; (синий самоцвет или %2) задаёт, на сколько: от 1 до 9. &lt;b&gt;Power&lt;/b&gt; (красный самоцвет или %3) закрывает доску.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Победа&lt;/b&gt;: повторите восьмой раунд. Поля загораются одно за другим под быструю восходящую мелодию, которая заканчивается на жёлтом поле.&lt;br&gt;&lt;b&gt;Поражение&lt;/b&gt;: одно неверное нажатие. Все четыре поля загораются вместе три раза, каждый раз с одной низкой нотой.&lt;/p&gt;&lt;p&gt;Нажмите на чёрные части доски и тащите, чтобы её передвинуть; во время игры такое нажатие считается ходом, так что двигайте её между играми. Щелчок правой кнопкой открывает меню доски.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>Сыграно
с запуска</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>Выиграно
с запуска</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>Самый длинный раунд
с запуска</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>Сыграно
за всё время</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>Выиграно
за всё время</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>Самый длинный раунд
за всё время</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>Игры по уровням: с запуска доски и за всё время</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>Игры по уровням с запуска доски и за всё время. Самый длинный раунд — это наибольшее число нот, которое вы повторили за один раунд.</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>Итоги за всё время не сохраняются: %1.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>Забывает все игры, с запуска и за всё время</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>О Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;Игра на память: повторяйте ноты, которые играет доска, — с каждым раундом последовательность длиннее.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix — свободная программа под &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License версии 3 или новее&lt;/a&gt;; она поставляется без каких-либо гарантий.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Звук:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Шрифты:&lt;/b&gt; надписи классической доски набраны шрифтом Comic Neue, современной и контрастной — шрифтом Inter, оба под SIL Open Font License 1.1, из шрифтов системы (здесь: %4 и %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Домашняя страница&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Сообщить об ошибке&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Укажите в настройке soundfont в %1 полный SoundFont General MIDI (SF2 или SF3) с фортепиано в банке 0, программе 0 или удалите её, чтобы играть с системным SoundFont.</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>Запустите Tavix с полным SoundFont General MIDI (SF2 или SF3) с фортепиано в банке 0, программе 0 или без --soundfont, чтобы играть с системным SoundFont.</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>Установите SoundFont General MIDI (пакет Debian fluid-soundfont-gm) или укажите полный SoundFont General MIDI (SF2 или SF3) с фортепиано в банке 0, программе 0 в настройке soundfont группы [sound] в %1.</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix: SoundFont</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix не может запуститься: его SoundFont не воспроизводится.</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix: порт MIDI</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix не может запуститься: порт MIDI недоступен.</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Проверьте, что синтезатор или устройство подключено и работает; tavix --list-midi-ports в терминале выводит порты, которые принимают ноты. Без --midi-port Tavix играет на встроенном синтезаторе.</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix: нет MIDI-секвенсора</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix не может запуститься: порту MIDI нужен секвенсор ALSA, а его нет.</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>Загрузите его командой: sudo modprobe snd-seq. Без --midi-port Tavix играет на встроенном синтезаторе.</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix: нет звука</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix не может запуститься: не удалось открыть ни один звуковой выход.</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>Проверьте, что звуковой сервер (PipeWire или PulseAudio) запущен или что звуковая карта подключена.</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix: тема</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix не может запуститься: такой темы нет.</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>Выберите одну из его тем (%1) параметром --theme или в настройке theme группы [board] в %2 либо удалите эту настройку, чтобы играть на классической доске.</translation>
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
        <translation>цифровая 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>цифровая 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>цифровая 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>цифровая 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>цифровой Enter</translation>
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
        <translation>красное поле, вверху слева</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>синее поле, вверху справа</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>зелёное поле, внизу слева</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>жёлтое поле, внизу справа</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start: новая игра</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level: следующий уровень, от 1 до 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power: закрыть доску</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>адрес внизу: написать письмо</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>перевести фокус на следующий элемент: поля, Start, Level, Power, адрес</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>перевести фокус на предыдущий элемент</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>нажать элемент в фокусе (Start, пока фокуса нет ни у одного)</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>открыть меню доски</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>закрыть меню или диалог (но не доску)</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q, W, A и S — это клавиши на этих местах американской клавиатуры, какой бы ни была раскладка: A, Z, Q и S на французской, апостроф, запятая, A и O в Дворак.</translation>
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
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>играть ноты с этим SoundFont General MIDI (SF2 или SF3)</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>отправлять ноты в этот порт секвенсора ALSA, а не во встроенный синтезатор</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>вывести порты секвенсора ALSA, которые принимают ноты, и выйти</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>рисовать доску в этой теме: classic (по умолчанию), modern или high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>вывести темы доски и выйти</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>SoundFont, когда --soundfont не указан</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>тема доски, когда --theme не указан</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>параметру «%1» нужно значение (%2)</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont и --midi-port исключают друг друга: порт играет своими звуками</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>Использование: tavix [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>Игра на память с четырьмя светящимися полями: доска играет последовательность нот, которая растёт с каждым раундом; повторяйте её мышью или клавишами.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>Об ошибках сообщайте на &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>не удаётся писать в стандартный вывод</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>Настройки в $XDG_CONFIG_HOME/tavix/tavix.conf</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>Если XDG_CONFIG_HOME не задана, настройки находятся в ~/.config/tavix/tavix.conf.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нераспознанный параметр «%1»</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;%1&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>Подробнее: «tavix --help».</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>нет сеансовой шины: эта доска работает отдельно</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>нет сеансовой шины (%1): эта доска работает отдельно</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>сеансовая шина отказала в имени %1 (%2): эта доска работает отдельно</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>%1 на сеансовой шине не ответил так, как отвечает работающая доска (%2): эта доска работает отдельно</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>файл настроек %1 пропущен: его не удаётся прочитать (%2)</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>файл настроек %1 пропущен: это папка</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>файл настроек %1 пропущен: это именованный канал</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>файл настроек %1 пропущен: это сокет</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>файл настроек %1 пропущен: это устройство</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>файл настроек %1 пропущен: это не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>файл настроек %1 пропущен: он больше %n байта</numerusform>
            <numerusform>файл настроек %1 пропущен: он больше %n байт</numerusform>
            <numerusform>файл настроек %1 пропущен: он больше %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>файл настроек %1 пропущен: он больше %n КиБ</numerusform>
            <numerusform>файл настроек %1 пропущен: он больше %n КиБ</numerusform>
            <numerusform>файл настроек %1 пропущен: он больше %n КиБ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>не найден SoundFont General MIDI (искали в %1)</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>файла SoundFont %1 нет</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 — это папка, а не SoundFont</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>не удаётся прочитать SoundFont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 — не SoundFont (нет заголовка SF2 или SF3)</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>SoundFont %1 повреждён (его список INFO длиннее, чем у любого SoundFont)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>нет пригодного SoundFont General MIDI: не удаётся загрузить %1 (FluidSynth его отверг)</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>нет пригодного SoundFont General MIDI: не удаётся загрузить %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 — не SoundFont General MIDI (в нём нет Acoustic Grand Piano в банке 0, программе 0)</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire не ответил: не удаётся создать клиент PipeWire</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire не ответил: %1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>звуковой сервер (PulseAudio или PipeWire) не ответил: не удаётся создать клиент PulseAudio</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>звуковой сервер (PulseAudio или PipeWire) не ответил: %1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>звуковая карта (ALSA) не открылась: не удаётся создать вывод ALSA</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>звуковая карта (ALSA) не открылась: не удаётся открыть устройство ALSA %1: %2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>на этой машине нет секвенсора ALSA (/dev/snd/seq: %1)</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>не удаётся открыть секвенсор ALSA: %1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>клиента %1 секвенсора ALSA нет (tavix --list-midi-ports выводит порты, которые принимают ноты)</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>клиента секвенсора ALSA с именем «%1» нет (tavix --list-midi-ports выводит порты, которые принимают ноты)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>«%1» может быть любым из клиентов секвенсора ALSA %2</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>порта %1 секвенсора ALSA нет (tavix --list-midi-ports выводит порты, которые принимают ноты)</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>у клиента %1 секвенсора ALSA нет порта, который принимает ноты (tavix --list-midi-ports выводит порты, которые принимают ноты)</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>порт %1 секвенсора ALSA (%2: %3) не принимает ноты (tavix --list-midi-ports выводит порты, которые принимают ноты)</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>не удаётся создать порт секвенсора ALSA: %1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>не удаётся подключиться к порту %1 секвенсора ALSA (%2): %3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>вывод MIDI не настроен</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>ни один вывод MIDI не открыт</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>вывод MIDI не открылся</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>не удаётся создать синтезатор</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>не удаётся создать синтезатор: %1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1; выбран настройкой soundfont в %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>темы «%1» нет, она выбрана настройкой theme в %2 (tavix --list-themes выводит темы)</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>темы «%1» нет (tavix --list-themes выводит темы)</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>хромированная рамка, клетчатые поля и кнопки-самоцветы (по умолчанию)</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>плоская тёмная доска с мягким светом: горящее поле светится</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>чёрно-белая рамка; у каждого поля своя яркость и свой узор</translation>
    </message>
</context>
</TS>
