<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>无法编码图像</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>无法生成绘图</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>光线%1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>光线%1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of a description&apos;s list that are lists themselves.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One sentence of the description, then the next.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>all</source>
        <comment>signs</comment>
        <extracomment>In the caption, every sign: &quot;signs: all&quot;.</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>%1守护</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>%1守护</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1旬</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>%1旬</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1个星座</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n个星座</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1颗行星</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n颗行星</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>无体系</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — 星座：%2；行星：%3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>没有画出任何线条。</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>%1的1条线将%2与%3相连。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%1的%n条线将%2与%3相连。</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>没有画出任何线条，也没有方框带条纹。</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>%1守护</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1旬</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>带条纹的星座</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>带条纹的行星</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>非神圣行星，名称为斜体</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2；非神圣；参与</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2；非神圣；不参与</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2；参与</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2；不参与</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1守护%2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1守护%2的第一旬 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1守护%2的第二旬 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1守护%2的第三旬 — %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>sign</comment>
        <extracomment>A sign and the planet that rules it under one system, an item of that system&apos;s list in the description: &quot;Esoteric Rulerships: Aries to Mercury, Taurus to Vulcan and Pisces to Pluto.&quot; %1 the sign, %2 the planet.</extracomment>
        <translation>%1由%2守护</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>decanate</comment>
        <extracomment>A decanate and the planet that rules it: &quot;1st Decanate to Mars&quot;. %1 the decanate (&quot;1st Decanate&quot;), %2 the planet; a sign&apos;s three are joined as a list and fill %2 of the sign&apos;s &quot;%1, %2&quot;.</extracomment>
        <translation>%1由%2守护</translation>
    </message>
</context>
<context>
    <name>CheckItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An item&apos;s place in its list: &quot;9 of 12&quot;.</extracomment>
        <translation>第%1项，共%2项</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>将图表绘制到 .png、.svg 或 .pdf 文件 FILE（- 表示标准输出）并退出</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png、svg 或 pdf，用于 FILE 的名称未说明格式时</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>不用显示器，以文字输出图表并退出</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>要勾选的星座，或 all 或 none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>要勾选的行星，或 all 或 none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>要勾选的守护体系，或 all（同“全部”按钮）或 none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>要勾选的旬体系，或 none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>PNG 图像每个像素的设备像素数，1 到 4（1）</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>程序使用的语言，见下文</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1；请参阅 &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 不接受 &apos;%2&apos;；可用的值为%3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>用法：quorvane [选项]
Quorvane 查看工具：按您勾选的守护体系显示哪颗行星守护哪个星座和哪一旬的图表，
并附有颜色图例。

选项：
</translation>
    </message>
    <message>
        <source>
With --render or --describe the chart starts as the window does, then each of
--signs, --planets, --systems and --decanates ticks its list in the order given,
by the window&apos;s rules: ticking a decanate system unticks every rulership system
and the other decanate systems, ticking a rulership system unticks the decanate
systems, and of the first three rulership systems only one stays ticked. A LIST
is names separated by commas, in any case; a unique beginning of a name will do.
</source>
        <extracomment>Translators: say here, too, that the names in English are taken as well.</extracomment>
        <translation>
使用 --render 或 --describe 时，图表从窗口启动时的状态开始，然后 --signs、
--planets、--systems 和 --decanates 按给出的顺序依窗口的规则勾选各自的列表：
勾选一个旬体系会取消勾选所有守护体系和其他旬体系，勾选一个守护体系会取消勾选
旬体系，前三个守护体系中只能保留一个。LIST 是以逗号分隔的名称，不区分大小写；
名称的唯一开头即可。英文名称同样有效。
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  星座：%1
  行星：%2
  体系：%3
  旬：  %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>例如：quorvane --render chart.png --systems esoteric --scale 2

Qt 自身的选项，如 -platform NAME、-display NAME 和 -qwindowgeometry WxH+X+Y，
同样适用于窗口。

窗口需要图形显示：X11 显示（DISPLAY）或 Wayland 合成器（WAYLAND_DISPLAY）。
--render 和 --describe 不需要显示。
</translation>
    </message>
    <message>
        <source>
The language is the desktop&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where it is
translated, or else English; --language CODE chooses one of
  %1
</source>
        <extracomment>The languages&apos; codes, joined as a list, go on a line of their own.</extracomment>
        <translation>
语言为桌面的语言（LANGUAGE、LC_ALL、LC_MESSAGES、LANG），若有翻译的话，否则为英语；
--language CODE 可从以下语言中选择：
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>%1之一，或 none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>以逗号分隔的名称（%1），或 all 或 none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; 可能是%3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png、svg 或 pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; 不以 .png、.svg 或 .pdf 结尾：请给出 --format png、svg 或 pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>要写入的文件名：.png、.svg 或 .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - 和 --describe 都会写到标准输出</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale 只适用于 PNG 图像</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1、2、3 或 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>意外的参数 &apos;%1&apos;：本程序不打开文件</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 给出了两次</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>%1之一</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format 需与 --render 一起使用</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs、--planets、--systems、--decanates 和 --scale 需与 --render 或 --describe 一起使用</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>图表的颜色：original、distinct（任何眼睛都能分辨）或 mono（黑白）</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours 需与 --render 一起使用</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>第一旬</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>第二旬</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>第三旬</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>迦勒底（塞法里尔）</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>印度（里奥）</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>秘传（DK）</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>无法打开显示：请将 DISPLAY（X11）或 WAYLAND_DISPLAY（Wayland）设为正在运行的显示，或用 &apos;xvfb-run -a quorvane&apos; 在虚拟显示上启动本程序</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>Qt 平台插件“%1”未安装：Debian 软件包 %2 提供该插件</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>没有 Qt 平台插件“%1”；已安装的有：%2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>无法打开 X11 显示“%1”：那里没有 X 服务器应答，或它拒绝了本程序</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>无法连接到 Wayland 合成器“%1”：那里没有合成器应答（其套接字所在的文件夹 XDG_RUNTIME_DIR 未设置）</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>无法连接到 Wayland 合成器“%1”：那里没有合成器应答</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>火象</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土象</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>风象</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水象</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1（图表）</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>使用该字体时，这些文字放不进它们的方框：%1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>字体“%1”未安装；改用“%2”</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>第%1项，共%2项</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>%1菜单，%2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>变动</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>长虚线</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>短虚线</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>上升斜线</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>方格</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>下降斜线</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>圆点</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>祝融星</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>祝融星</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>没有字体能绘制图表的标签：请安装 %1（Debian 软件包 fonts-liberation）</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>无法写入 &apos;%1&apos;：%2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>古代/传统</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>显性（DK）</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>显性（现代）</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>秘传</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>层级</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>白羊座</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>狮子座</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>处女座</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>天蝎座</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>射手座</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>摩羯座</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>双鱼座</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>白羊座</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>狮子座</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>处女座</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>天蝎座</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>射手座</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>摩羯座</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>双鱼座</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>关于 Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane 标志</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Quorvane 查看工具</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>点击发送电子邮件</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>点击访问网站</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>版权所有 © 2026 Quorvane 作者</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The About box&apos;s product line and version, read as one: &quot;Quorvane Viewing Utility, Version 1.0&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>复制图表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>图表另存为(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>打印图表(&amp;P)…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>图表另存为</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>无法将图表保存为 %1：%2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>打印图表</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>无法将图表打印到 %1：%2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>无法在 %1 上打印图表。</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>颜色(&amp;O)</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>原始(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>易区分的颜色(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>复制链接(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>黑白(&amp;B)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>The rulership chart above; below it, the lists of signs, planets and systems that choose what it shows.</source>
        <translation>上方是守护图表；下方是选择其显示内容的星座、行星和体系列表。</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>守护图表</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>星座</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> 星座 </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>全部星座</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>不选星座</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>性质</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>行星</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> 行星 </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>全部行星</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>不选行星</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>星座守护</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> 星座守护 </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>星座守护体系</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>全部守护体系</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>勾选显性（现代）、秘传和层级</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>不选守护体系</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>图例...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>旬守护</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> 旬守护 </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>旬体系</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>没有当前项；按向下键转到第一项。</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>光线颜色</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>第1光线</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>第2光线</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>第3光线</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>第4光线</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>第5光线</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>第6光线</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>第7光线</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>神圣行星</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>非神圣行星</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>名称为正体</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>名称为斜体</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1守护</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of the Key&apos;s whole legend, spoken when it opens.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the Key&apos;s whole legend.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>colour and pattern</comment>
        <extracomment>A sample of the Key in distinct colours, spoken: its colour, then its pattern.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>TicksChange</name>
    <message numerus="yes">
        <source>All %n signs ticked.</source>
        <extracomment>Said to a screen reader after an action whose rules ticked a whole list, as a sentence of its own: %n is the list&apos;s number of items. The other sentences of this kind say the same of the items unticked, or of more items than are named (&quot;%n signs ticked.&quot;).</extracomment>
        <translation>
            <numerusform>已勾选全部%n个星座。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n个星座。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>已勾选%n个星座。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>已取消勾选%n个星座。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>已勾选全部%n颗行星。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n颗行星。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>已勾选%n颗行星。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>已取消勾选%n颗行星。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>已勾选全部%n种性质。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n种性质。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>已勾选%n种性质。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>已取消勾选%n种性质。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>已勾选全部%n个元素。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n个元素。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>已勾选%n个元素。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>已取消勾选%n个元素。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>已勾选全部%n个星座守护体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n个星座守护体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>已勾选%n个星座守护体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>已取消勾选%n个星座守护体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>已勾选全部%n个旬体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>已取消勾选全部%n个旬体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>已勾选%n个旬体系。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>已取消勾选%n个旬体系。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>已勾选：%1。</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>已取消勾选：%1。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One announcement of what an action changed, then the next.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a list before its last: &quot;Aries, Taurus&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Aries, Taurus and Gemini&quot;.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1或%2</translation>
    </message>
</context>
</TS>
