<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last two names of a list of keys: &quot;Escape or Ctrl+Q&quot;.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and %4 presses what has it; %5 closes the board. Each control tells its own keys.</source>
        <translation>一个记忆游戏。重复游戏板奏出的音符。%1 开始游戏；%2 和 %3 移动焦点，%4 按下有焦点的控件；%5 关闭游戏板。每个控件都会说明自己的按键。</translation>
    </message>
    <message numerus="yes">
        <source>top left; keys %1</source>
        <translation>
            <numerusform>左上；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top right; keys %1</source>
        <translation>
            <numerusform>右上；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom left; keys %1</source>
        <translation>
            <numerusform>左下；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bottom right; keys %1</source>
        <translation>
            <numerusform>右下；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>begins a new game; keys %1</source>
        <translation>
            <numerusform>开始新游戏；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>steps the level from 1 to 9; keys %1</source>
        <translation>
            <numerusform>在 1 到 9 之间切换级别；按键 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the level</source>
        <translation>级别</translation>
    </message>
    <message numerus="yes">
        <source>closes the board; keys %1</source>
        <translation>
            <numerusform>关闭游戏板；按键 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>writes a mail to this address; keys %1</source>
        <translation>
            <numerusform>给这个地址写邮件；按键 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>Tavix menu</source>
        <translation>Tavix 菜单</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>级别 %1</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Soundfont…</source>
        <translation>音色库…</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>MIDI 端口</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>关于 Tavix</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>内置合成器</translation>
    </message>
    <message>
        <source>No other ports: %1</source>
        <translation>没有其他端口：%1</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1（%2，%3）</translation>
    </message>
    <message>
        <source>Choose a soundfont</source>
        <translation>选择音色库</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>音色库 (*.sf2 *.sf3);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The sound stays as it was</source>
        <translation>声音保持不变</translation>
    </message>
    <message>
        <source>That sound cannot play the board&apos;s notes.</source>
        <translation>该声音无法演奏游戏板的音符。</translation>
    </message>
    <message>
        <source>The sound is not kept</source>
        <translation>声音未保存</translation>
    </message>
    <message>
        <source>The board plays with it now, but it could not be kept for the next start.</source>
        <translation>游戏板现在用它演奏，但无法为下次启动保存。</translation>
    </message>
    <message>
        <source>The theme is not kept</source>
        <translation>主题未保存</translation>
    </message>
    <message>
        <source>The board shows the theme now, but it could not be kept for the next start.</source>
        <translation>游戏板现在显示该主题，但无法为下次启动保存。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>the ALSA sequencer port %1, with that device&apos;s own sounds.</source>
        <translation>ALSA 音序器端口 %1，使用该设备自己的音色。</translation>
    </message>
    <message>
        <source>the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a soundfont&apos;s own name or licence; the package or the site it came from does.</source>
        <translation>内置合成器（FluidSynth），使用音色库 %1。FluidSynth 不会给出音色库自己的名称或许可证；这由软件包或其来源网站给出。</translation>
    </message>
    <message>
        <source>This one is FluidR3 GM (Debian&apos;s fluid-soundfont-gm), under the MIT licence.</source>
        <translation>这是 FluidR3 GM（Debian 的 fluid-soundfont-gm），采用 MIT 许可证。</translation>
    </message>
    <message>
        <source>How to play Tavix</source>
        <translation>Tavix 玩法</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press &lt;b&gt;Start&lt;/b&gt; (the green jewel in the middle, or %1) to begin. The board lights a pad and plays its note: repeat it by pressing that pad with the left mouse button or its key.&lt;/p&gt;&lt;p&gt;Every round the board plays the whole sequence again, longer by as many notes as the level says; repeat it all. &lt;b&gt;Level&lt;/b&gt; (the blue jewel, or %2) sets how many: 1 to 9. &lt;b&gt;Power&lt;/b&gt; (the red jewel, or %3) closes the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A win&lt;/b&gt;: repeat the eighth round. The pads light one by one to a quick rising tune that ends on the yellow pad.&lt;br&gt;&lt;b&gt;A loss&lt;/b&gt;: one wrong press. All four pads light together three times, each time with one low note.&lt;/p&gt;&lt;p&gt;Press and drag on the black parts of the board to move it; during a game such a press counts as an entry, so move it between games. A right click opens the board&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;按下 &lt;b&gt;Start&lt;/b&gt;（中间的绿色宝石，或 %1）开始。游戏板点亮一个色块并奏出它的音符：用鼠标左键或它的按键按下该色块来重复。&lt;/p&gt;&lt;p&gt;每一轮游戏板都会把整个序列重新奏一遍，并按级别所示增加相应数量的音符；把它全部重复出来。&lt;b&gt;Level&lt;/b&gt;（蓝色宝石，或 %2）设定增加几个：1 到 9。&lt;b&gt;Power&lt;/b&gt;（红色宝石，或 %3）关闭游戏板。&lt;/p&gt;&lt;p&gt;&lt;b&gt;获胜&lt;/b&gt;：重复出第八轮。色块随着一段快速上升的旋律逐个亮起，最后停在黄色色块上。&lt;br&gt;&lt;b&gt;失败&lt;/b&gt;：按错一次。四个色块一起亮三次，每次伴随一个低音。&lt;/p&gt;&lt;p&gt;在游戏板的黑色部分按住并拖动可以移动它；游戏中这样的按下会算作一次输入，所以请在两局之间移动它。右键单击打开游戏板的菜单。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Played
since the start</source>
        <translation>已玩
自启动以来</translation>
    </message>
    <message>
        <source>Won
since the start</source>
        <translation>获胜
自启动以来</translation>
    </message>
    <message>
        <source>Longest round
since the start</source>
        <translation>最长一轮
自启动以来</translation>
    </message>
    <message>
        <source>Played
all time</source>
        <translation>已玩
全部时间</translation>
    </message>
    <message>
        <source>Won
all time</source>
        <translation>获胜
全部时间</translation>
    </message>
    <message>
        <source>Longest round
all time</source>
        <translation>最长一轮
全部时间</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>级别 %1</translation>
    </message>
    <message>
        <source>Games per level, since the board started and over all time</source>
        <translation>各级别的局数：自游戏板启动以来和全部时间</translation>
    </message>
    <message>
        <source>Games per level since the board started and over all time. The longest round is the most notes you repeated in one round.</source>
        <translation>各级别的局数：自游戏板启动以来和全部时间。最长一轮是你在一轮中重复出的最多音符数。</translation>
    </message>
    <message>
        <source>All time is not kept: %1.</source>
        <translation>全部时间的统计无法保存：%1。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Forgets every game, since the start and over all time</source>
        <translation>忘记所有对局，包括自启动以来和全部时间的</translation>
    </message>
    <message>
        <source>About Tavix</source>
        <translation>关于 Tavix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;A memory game: repeat the notes the board plays, a longer sequence every round.&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix is free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;; it comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sound:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fonts:&lt;/b&gt; the classic board&apos;s captions are set in Comic Neue, the modern and high-contrast boards&apos; in Inter, both under the SIL Open Font License 1.1, from the system&apos;s fonts (here: %4 and %5).&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;Home page&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;Report a bug&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tavix %1&lt;/h2&gt;&lt;p&gt;一个记忆游戏：重复游戏板奏出的音符，每一轮序列都会更长。&lt;/p&gt;&lt;p&gt;Copyright © %2 The Tavix developers.&lt;br&gt;Tavix 是自由软件，依据 &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU 通用公共许可证第 3 版或更新版本&lt;/a&gt;发布；不提供任何担保。&lt;/p&gt;&lt;p&gt;&lt;b&gt;声音：&lt;/b&gt;%3&lt;/p&gt;&lt;p&gt;&lt;b&gt;字体：&lt;/b&gt;经典游戏板的文字使用 Comic Neue，现代和高对比度游戏板使用 Inter，两者均依据 SIL Open Font License 1.1，取自系统字体（此处为 %4 和 %5）。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%6&quot;&gt;主页&lt;/a&gt; · &lt;a href=&quot;%7&quot;&gt;报告错误&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence: %1 is a reason such as &quot;There is no theme &apos;plaid&apos;&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Change the soundfont setting in %1 to a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or remove it to play with the system&apos;s soundfont.</source>
        <translation>请把 %1 中的 soundfont 设置改为一个完整的 General MIDI 音色库（SF2 或 SF3），其中库 0、程序 0 为钢琴；或删除该设置，使用系统的音色库。</translation>
    </message>
    <message>
        <source>Start Tavix with a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0, or without --soundfont to play with the system&apos;s soundfont.</source>
        <translation>请用一个完整的 General MIDI 音色库（SF2 或 SF3，库 0、程序 0 为钢琴）启动 Tavix，或不带 --soundfont 启动，使用系统的音色库。</translation>
    </message>
    <message>
        <source>Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0 in the soundfont setting of the group [sound] in %1.</source>
        <translation>请安装 General MIDI 音色库（Debian 软件包 fluid-soundfont-gm），或在 %1 的 [sound] 组的 soundfont 设置中指定一个完整的 General MIDI 音色库（SF2 或 SF3，库 0、程序 0 为钢琴）。</translation>
    </message>
    <message>
        <source>Tavix: soundfont</source>
        <translation>Tavix：音色库</translation>
    </message>
    <message>
        <source>Tavix cannot start: its soundfont cannot be played.</source>
        <translation>Tavix 无法启动：无法播放它的音色库。</translation>
    </message>
    <message>
        <source>Tavix: MIDI port</source>
        <translation>Tavix：MIDI 端口</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port cannot be used.</source>
        <translation>Tavix 无法启动：无法使用该 MIDI 端口。</translation>
    </message>
    <message>
        <source>Check that the synthesizer or device is connected and running; tavix --list-midi-ports in a terminal lists the ports that take notes. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>请检查合成器或设备是否已连接并在运行；在终端中运行 tavix --list-midi-ports 可列出接收音符的端口。不带 --midi-port 启动时，Tavix 使用内置合成器演奏。</translation>
    </message>
    <message>
        <source>Tavix: no MIDI sequencer</source>
        <translation>Tavix：没有 MIDI 音序器</translation>
    </message>
    <message>
        <source>Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing.</source>
        <translation>Tavix 无法启动：该 MIDI 端口需要 ALSA 音序器，但它不存在。</translation>
    </message>
    <message>
        <source>Load it with: sudo modprobe snd-seq. Started without --midi-port, Tavix plays on its built-in synthesizer.</source>
        <translation>请用以下命令加载：sudo modprobe snd-seq。不带 --midi-port 启动时，Tavix 使用内置合成器演奏。</translation>
    </message>
    <message>
        <source>Tavix: no sound</source>
        <translation>Tavix：没有声音</translation>
    </message>
    <message>
        <source>Tavix cannot start: no sound output could be opened.</source>
        <translation>Tavix 无法启动：无法打开任何声音输出。</translation>
    </message>
    <message>
        <source>Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is connected.</source>
        <translation>请检查声音服务器（PipeWire 或 PulseAudio）是否在运行，或声卡是否已连接。</translation>
    </message>
    <message>
        <source>Tavix: theme</source>
        <translation>Tavix：主题</translation>
    </message>
    <message>
        <source>Tavix cannot start: it has no such theme.</source>
        <translation>Tavix 无法启动：没有这个主题。</translation>
    </message>
    <message>
        <source>Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] in %2, or remove that setting to play with the classic board.</source>
        <translation>请用 --theme 选择它的一个主题（%1），或在 %2 的 [board] 组的 theme 设置中选择，或删除该设置以使用经典游戏板。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Q, keypad 7, Home&quot;, &quot;classic, modern, high-contrast&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>keypad 7</source>
        <translation>小键盘 7</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>keypad 9</source>
        <translation>小键盘 9</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>keypad 1</source>
        <translation>小键盘 1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>keypad 3</source>
        <translation>小键盘 3</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>回车</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>小键盘回车</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>the red pad, top left</source>
        <translation>红色块，左上</translation>
    </message>
    <message>
        <source>the blue pad, top right</source>
        <translation>蓝色块，右上</translation>
    </message>
    <message>
        <source>the green pad, bottom left</source>
        <translation>绿色块，左下</translation>
    </message>
    <message>
        <source>the yellow pad, bottom right</source>
        <translation>黄色块，右下</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>Start：新游戏</translation>
    </message>
    <message>
        <source>Level: the next level, 1 to 9</source>
        <translation>Level：下一级别，1 到 9</translation>
    </message>
    <message>
        <source>Power: close the board</source>
        <translation>Power：关闭游戏板</translation>
    </message>
    <message>
        <source>the address at the bottom: write a mail</source>
        <translation>底部的地址：写邮件</translation>
    </message>
    <message>
        <source>move the focus to the next control: the pads, Start, Level, Power, the address</source>
        <translation>把焦点移到下一个控件：色块、Start、Level、Power、地址</translation>
    </message>
    <message>
        <source>move the focus to the control before</source>
        <translation>把焦点移到上一个控件</translation>
    </message>
    <message>
        <source>press the control that has the focus (Start while none has it)</source>
        <translation>按下有焦点的控件（没有控件有焦点时为 Start）</translation>
    </message>
    <message>
        <source>open the board&apos;s menu</source>
        <translation>打开游戏板的菜单</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>close the menu or a dialog (never the board)</source>
        <translation>关闭菜单或对话框（不会关闭游戏板）</translation>
    </message>
    <message>
        <source>Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.</source>
        <translation>Q、W、A 和 S 指美式键盘上这些位置的键，无论使用何种布局：在法语键盘上是 A、Z、Q 和 S，在 Dvorak 上是撇号、逗号、A 和 O。</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence of the manual page: %1 is a line of --help, such as &quot;Show the version and exit&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>play the notes with this General MIDI soundfont (SF2 or SF3)</source>
        <translation>用这个 General MIDI 音色库（SF2 或 SF3）演奏音符</translation>
    </message>
    <message>
        <source>send the notes to this ALSA sequencer port, not the built-in synthesizer</source>
        <translation>把音符发送到这个 ALSA 音序器端口，而不是内置合成器</translation>
    </message>
    <message>
        <source>list the ALSA sequencer ports that take notes and exit</source>
        <translation>列出接收音符的 ALSA 音序器端口并退出</translation>
    </message>
    <message>
        <source>draw the board in this theme: classic (the default), modern or high-contrast</source>
        <translation>用这个主题绘制游戏板：classic（默认）、modern 或 high-contrast</translation>
    </message>
    <message>
        <source>list the board&apos;s themes and exit</source>
        <translation>列出游戏板的主题并退出</translation>
    </message>
    <message>
        <source>the soundfont when --soundfont is not given</source>
        <translation>未给出 --soundfont 时使用的音色库</translation>
    </message>
    <message>
        <source>the board&apos;s theme when --theme is not given</source>
        <translation>未给出 --theme 时游戏板的主题</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value (%2)</source>
        <translation>选项“%1”需要一个值（%2）</translation>
    </message>
    <message>
        <source>--soundfont and --midi-port exclude each other: a port plays with its own sounds</source>
        <translation>--soundfont 和 --midi-port 不能同时使用：端口用它自己的音色演奏</translation>
    </message>
    <message>
        <source>Usage: tavix [OPTION]...</source>
        <translation>用法：tavix [选项]...</translation>
    </message>
    <message>
        <source>A memory game of four lit pads: the board plays a sequence of notes that grows every round; repeat it with the mouse or the keys.</source>
        <translation>一个有四个发光色块的记忆游戏：游戏板奏出一串每轮都会变长的音符；用鼠标或按键重复它。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Report bugs at &lt;%1&gt;.</source>
        <translation>请在 &lt;%1&gt; 报告错误。</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>Settings in $XDG_CONFIG_HOME/tavix/tavix.conf</source>
        <translation>$XDG_CONFIG_HOME/tavix/tavix.conf 中的设置</translation>
    </message>
    <message>
        <source>When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.</source>
        <translation>未设置 XDG_CONFIG_HOME 时，设置位于 ~/.config/tavix/tavix.conf。</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>无法识别的选项“%1”</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;%1&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>许可证 GPLv3+：GNU GPL 第 3 版或更新版本 &lt;%1&gt;。
这是自由软件：您可以自由修改和重新发布它。
在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Try &apos;tavix --help&apos; for more information.</source>
        <translation>请尝试执行“tavix --help”来获取更多信息。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>no session bus: this board stands alone</source>
        <translation>没有会话总线：此游戏板独立运行</translation>
    </message>
    <message>
        <source>no session bus (%1): this board stands alone</source>
        <translation>没有会话总线（%1）：此游戏板独立运行</translation>
    </message>
    <message>
        <source>the session bus refused the name %1 (%2): this board stands alone</source>
        <translation>会话总线拒绝了名称 %1（%2）：此游戏板独立运行</translation>
    </message>
    <message>
        <source>%1 on the session bus did not answer as a running board does (%2): this board stands alone</source>
        <translation>会话总线上的 %1 没有像正在运行的游戏板那样应答（%2）：此游戏板独立运行</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ignoring the settings file %1: it cannot be read (%2)</source>
        <translation>忽略设置文件 %1：无法读取（%2）</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a folder</source>
        <translation>忽略设置文件 %1：它是一个文件夹</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a named pipe</source>
        <translation>忽略设置文件 %1：它是一个命名管道</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a socket</source>
        <translation>忽略设置文件 %1：它是一个套接字</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is a device</source>
        <translation>忽略设置文件 %1：它是一个设备</translation>
    </message>
    <message>
        <source>ignoring the settings file %1: it is not a regular file</source>
        <translation>忽略设置文件 %1：它不是普通文件</translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n bytes</source>
        <translation>
            <numerusform>忽略设置文件 %1：它大于 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ignoring the settings file %1: it is larger than %n KiB</source>
        <translation>
            <numerusform>忽略设置文件 %1：它大于 %n KiB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>no General MIDI soundfont found (looked in %1)</source>
        <translation>找不到 General MIDI 音色库（查找位置：%1）</translation>
    </message>
    <message>
        <source>there is no soundfont file %1</source>
        <translation>没有音色库文件 %1</translation>
    </message>
    <message>
        <source>%1 is a folder, not a soundfont</source>
        <translation>%1 是一个文件夹，不是音色库</translation>
    </message>
    <message>
        <source>cannot read the soundfont %1</source>
        <translation>无法读取音色库 %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont (no SF2 or SF3 header)</source>
        <translation>%1 不是音色库（没有 SF2 或 SF3 文件头）</translation>
    </message>
    <message>
        <source>the soundfont %1 is damaged (its INFO list is longer than any soundfont&apos;s)</source>
        <translation>音色库 %1 已损坏（它的 INFO 列表比任何音色库的都长）</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)</source>
        <translation>没有可用的 General MIDI 音色库：无法加载 %1（FluidSynth 拒绝了它）</translation>
    </message>
    <message>
        <source>no usable General MIDI soundfont: cannot load %1 (%2)</source>
        <translation>没有可用的 General MIDI 音色库：无法加载 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)</source>
        <translation>%1 不是 General MIDI 音色库（库 0、程序 0 上没有 Acoustic Grand Piano）</translation>
    </message>
    <message>
        <source>PipeWire did not answer: cannot set up the PipeWire client</source>
        <translation>PipeWire 没有应答：无法建立 PipeWire 客户端</translation>
    </message>
    <message>
        <source>PipeWire did not answer: %1</source>
        <translation>PipeWire 没有应答：%1</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client</source>
        <translation>声音服务器（PulseAudio 或 PipeWire）没有应答：无法建立 PulseAudio 客户端</translation>
    </message>
    <message>
        <source>the sound server (PulseAudio or PipeWire) did not answer: %1</source>
        <translation>声音服务器（PulseAudio 或 PipeWire）没有应答：%1</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot set up the ALSA output</source>
        <translation>声卡（ALSA）无法打开：无法建立 ALSA 输出</translation>
    </message>
    <message>
        <source>the sound card (ALSA) did not open: cannot open the ALSA device %1: %2</source>
        <translation>声卡（ALSA）无法打开：无法打开 ALSA 设备 %1：%2</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer (/dev/snd/seq: %1)</source>
        <translation>此计算机没有 ALSA 音序器（/dev/snd/seq：%1）</translation>
    </message>
    <message>
        <source>cannot open the ALSA sequencer: %1</source>
        <translation>无法打开 ALSA 音序器：%1</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>没有 ALSA 音序器客户端 %1（tavix --list-midi-ports 可列出接收音符的端口）</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer client named &apos;%1&apos; (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>没有名为“%1”的 ALSA 音序器客户端（tavix --list-midi-ports 可列出接收音符的端口）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be any of the ALSA sequencer clients %2</source>
        <translation>“%1”可能是 ALSA 音序器客户端 %2 中的任何一个</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>没有 ALSA 音序器端口 %1（tavix --list-midi-ports 可列出接收音符的端口）</translation>
    </message>
    <message>
        <source>the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA 音序器客户端 %1 没有接收音符的端口（tavix --list-midi-ports 可列出接收音符的端口）</translation>
    </message>
    <message>
        <source>the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that take notes)</source>
        <translation>ALSA 音序器端口 %1（%2：%3）不接收音符（tavix --list-midi-ports 可列出接收音符的端口）</translation>
    </message>
    <message>
        <source>cannot create an ALSA sequencer port: %1</source>
        <translation>无法创建 ALSA 音序器端口：%1</translation>
    </message>
    <message>
        <source>cannot connect to the ALSA sequencer port %1 (%2): %3</source>
        <translation>无法连接到 ALSA 音序器端口 %1（%2）：%3</translation>
    </message>
    <message>
        <source>no MIDI output is configured</source>
        <translation>没有配置 MIDI 输出</translation>
    </message>
    <message>
        <source>no MIDI output is open</source>
        <translation>没有打开的 MIDI 输出</translation>
    </message>
    <message>
        <source>the MIDI output did not open</source>
        <translation>MIDI 输出无法打开</translation>
    </message>
    <message>
        <source>cannot create the synthesizer</source>
        <translation>无法创建合成器</translation>
    </message>
    <message>
        <source>cannot create the synthesizer: %1</source>
        <translation>无法创建合成器：%1</translation>
    </message>
    <message>
        <source>%1; chosen by the setting soundfont in %2</source>
        <translation>%1；由 %2 中的 soundfont 设置选择</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>there is no theme &apos;%1&apos;, chosen by the setting theme in %2 (tavix --list-themes lists them)</source>
        <translation>没有主题“%1”，它由 %2 中的 theme 设置选择（tavix --list-themes 可列出主题）</translation>
    </message>
    <message>
        <source>there is no theme &apos;%1&apos; (tavix --list-themes lists them)</source>
        <translation>没有主题“%1”（tavix --list-themes 可列出主题）</translation>
    </message>
    <message>
        <source>chrome frame, chequered pads and jewel buttons (the default)</source>
        <translation>镀铬边框、棋盘格色块和宝石按钮（默认）</translation>
    </message>
    <message>
        <source>flat dark board with soft light: the lit pad glows</source>
        <translation>柔光下的扁平深色游戏板：点亮的色块会发光</translation>
    </message>
    <message>
        <source>black and white frame; each pad its own lightness and pattern</source>
        <translation>黑白边框；每个色块都有自己的亮度和图案</translation>
    </message>
</context>
</TS>
