<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>görüntü kodlanamadı</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>çizim yapılamadı</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>ışın %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>ışınlar %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of a description&apos;s list that are lists themselves.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One sentence of the description, then the next.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>all</source>
        <comment>signs</comment>
        <extracomment>In the caption, every sign: &quot;signs: all&quot;.</extracomment>
        <translation>tümü</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>hiçbiri</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>tümü</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>hiçbiri</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>%1 yöneticiler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>%1 yöneticiler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 dekanlar</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>%1 dekanlar</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 burcu</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n burcu</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 gezegene</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n gezegene</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Sistem yok</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — burçlar: %2; gezegenler: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Hiç çizgi çizilmedi.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>%1 için 1 çizgi %2 %3 bağlar.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%1 için %n çizgi %2 %3 bağlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Hiç çizgi çizilmedi ve hiçbir kutu şeritli değil.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>%1 yöneticiler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 dekanlar</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Şeritli burçlar</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Şeritli gezegenler</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Kutsal olmayan gezegenler (adları italik)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; kutsal değil; katılıyor</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; kutsal değil; katılmıyor</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; katılıyor</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; katılmıyor</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1, %2 burcunu yönetir — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1, %2 burcunun 1. dekanını yönetir — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1, %2 burcunun 2. dekanını yönetir — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1, %2 burcunun 3. dekanını yönetir — %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>sign</comment>
        <extracomment>A sign and the planet that rules it under one system, an item of that system&apos;s list in the description: &quot;Esoteric Rulerships: Aries to Mercury, Taurus to Vulcan and Pisces to Pluto.&quot; %1 the sign, %2 the planet.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>decanate</comment>
        <extracomment>A decanate and the planet that rules it: &quot;1st Decanate to Mars&quot;. %1 the decanate (&quot;1st Decanate&quot;), %2 the planet; a sign&apos;s three are joined as a list and fill %2 of the sign&apos;s &quot;%1, %2&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>CheckItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An item&apos;s place in its list: &quot;9 of 12&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>açık gri</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>koyu kırmızı</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>açık yeşil</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>koyu mavi</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>açık mavi</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>eflatun</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>bu yardımı gösterir ve çıkar</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>sürümü yazar ve çıkar</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>çizelgeyi .png, .svg veya .pdf dosyası FILE içine çizer (standart çıktı için -) ve çıkar</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg veya pdf; FILE adı bunu söylemediğinde</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>çizelgeyi ekran olmadan sözcüklerle yazar ve çıkar</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>işaretlenecek burçlar, ya da all veya none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>işaretlenecek gezegenler, ya da all veya none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>işaretlenecek yöneticilik sistemleri, ya da all (Tümü düğmesi gibi) veya none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>işaretlenecek dekan sistemi, ya da none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>bir PNG görüntüsünün piksel başına aygıt pikseli, 1 ile 4 arası (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>programın dili, aşağıya bakın</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; &apos;quorvane --help&apos; komutuna bakın</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 &apos;%2&apos; değerini kabul etmez; geçerli değerler: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Kullanım: quorvane [seçenekler]
Quorvane Görüntüleyici: işaretlediğiniz yöneticilik sistemlerine göre hangi
gezegenin hangi burcu ve dekanı yönettiğini gösteren bir çizelge ve renklerinin
açıklaması.

Seçenekler:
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
--render veya --describe ile çizelge penceredeki gibi başlar; sonra --signs,
--planets, --systems ve --decanates seçeneklerinin her biri, verilen sırayla ve
pencerenin kurallarına göre kendi listesini işaretler: bir dekan sistemini
işaretlemek tüm yöneticilik sistemlerinin ve diğer dekan sistemlerinin işaretini
kaldırır, bir yöneticilik sistemini işaretlemek dekan sistemlerinin işaretini
kaldırır ve ilk üç yöneticilik sisteminden yalnızca biri işaretli kalır. Bir LIST,
virgülle ayrılmış adlardır, büyük veya küçük harfle; bir adın belirsiz olmayan
başı yeter. İngilizce adlar da geçerlidir.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  burçlar:    %1
  gezegenler: %2
  sistemler:  %3
  dekanlar:   %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Örneğin: quorvane --render cizelge.png --systems esoteric --scale 2

Qt&apos;nin kendi seçenekleri de, örneğin -platform NAME, -display NAME ve
-qwindowgeometry WxH+X+Y, pencere için geçerlidir.

Pencerenin grafik bir ekrana ihtiyacı vardır: bir X11 ekranı (DISPLAY) veya bir
Wayland bileştiricisi (WAYLAND_DISPLAY). --render ve --describe ekran istemez.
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
Dil, çevrilmişse masaüstünün dilidir (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), değilse
İngilizcedir; --language CODE şunlardan birini seçer:
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>%1 içinden biri, ya da none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>%1 içinden virgülle ayrılmış adlar, ya da all veya none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; şunlardan biri olabilir: %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg veya pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; .png, .svg veya .pdf ile bitmiyor: --format png, svg veya pdf verin</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>yazılacak bir dosyanın adı: .png, .svg veya .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - ve --describe ikisi birden standart çıktıya yazamaz</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale yalnızca bir PNG görüntüsü için geçerli</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 veya 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; seçeneği bir değer ister</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>beklenmeyen argüman &apos;%1&apos;: program dosya açmaz</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 iki kez verildi</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>%1 içinden biri</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format, --render ile birlikte verilir</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates ve --scale, --render veya --describe ile birlikte verilir</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>çizelgenin renkleri: original, distinct (her gözün ayırt edebileceği) ya da mono (siyah beyaz)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours, --render ile birlikte verilir</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1. Dekan</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2. Dekan</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3. Dekan</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Keldani (Sepharial)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Hint (Leo)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Ezoterik (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>ekran açılamıyor: DISPLAY (X11) veya WAYLAND_DISPLAY (Wayland) değişkenini çalışan bir ekrana ayarlayın ya da programı &apos;xvfb-run -a quorvane&apos; ile sanal bir ekranda başlatın</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>Qt platform eklentisi &quot;%1&quot; kurulu değil: onu Debian paketi %2 sağlar</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>&quot;%1&quot; adlı bir Qt platform eklentisi yok; kurulu olanlar: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>X11 ekranı &quot;%1&quot; açılamıyor: orada hiçbir X sunucusu yanıt vermiyor ya da bu programı reddediyor</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>Wayland bileştiricisi &quot;%1&quot; ile bağlantı kurulamıyor: orada hiçbir bileştirici yanıt vermiyor (soketinin klasörü XDG_RUNTIME_DIR ayarlı değil)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>Wayland bileştiricisi &quot;%1&quot; ile bağlantı kurulamıyor: orada hiçbir bileştirici yanıt vermiyor</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Toprak</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Hava</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (çizelge)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>bu yazı tipinde şu metinler kutularına sığmıyor: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>&quot;%1&quot; yazı tipi kurulu değil; yerine &quot;%2&quot; kullanılıyor</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>%1 menüsü, %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>Öncü</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Değişken</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>standart çıktıya yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>düz çizgi</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>uzun kesikler</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>kısa kesikler</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>kesik ve noktalar</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>noktalı çizgi</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>kesikler</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>dikey çizgiler</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>yatay çizgiler</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>yükselen çizgiler</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>kareler</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>alçalan çizgiler</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>baklavalar</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>noktalar</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkür</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venüs</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jüpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Satürn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranüs</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptün</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plüton</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkür</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venüs</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jüpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Satürn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranüs</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptün</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plüton</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>çizelgenin etiketlerini hiçbir yazı tipi çizemiyor: %1 kurun (Debian paketi fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>&apos;%1&apos; yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Antik/Geleneksel</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Egzoterik (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Egzoterik (Modern)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Ezoterik</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Hiyerarşik</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Koç</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Boğa</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>İkizler</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Yengeç</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Başak</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Akrep</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Oğlak</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Kova</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Balık</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Koç</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Boğa</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>İkizler</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Yengeç</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Başak</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Akrep</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Oğlak</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Kova</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Balık</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Quorvane Hakkında</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane logosu</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Quorvane Görüntüleyici</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>E-posta göndermek için tıklayın</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Web sitesini ziyaret etmek için tıklayın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Telif hakkı © 2026 Quorvane yazarları</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The About box&apos;s product line and version, read as one: &quot;Quorvane Viewing Utility, Version 1.0&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Chart</source>
        <translation>Çizelge</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>Çizelgeyi &amp;kopyala</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>Çizelgeyi &amp;farklı kaydet…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Çizelgeyi &amp;yazdır…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG görüntüsü (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG çizimi (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Çizelgeyi farklı kaydet</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Çizelge %1 olarak kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Çizelgeyi yazdır</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Çizelge %1 içine yazdırılamadı: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Çizelge %1 ile yazdırılamadı.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>&amp;Renkler</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Özgün</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>&amp;Ayırt edilebilir renkler</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>&amp;Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Siyah beyaz</translation>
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
        <translation>Yukarıda yöneticilik çizelgesi; altında, neyi göstereceğini seçen burç, gezegen ve sistem listeleri.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Çizelge</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Yöneticilik çizelgesi</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Burçlar</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Burçlar </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Tüm burçlar</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Burçların hiçbiri</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Nitelikler</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementler</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Gezegenler</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Gezegenler </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Tüm gezegenler</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Gezegenlerin hiçbiri</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Burç Yöneticileri</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Burç Yöneticileri </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Burç yöneticilik sistemleri</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Tüm yöneticilik sistemleri</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Egzoterik (Modern), Ezoterik ve Hiyerarşik sistemlerini işaretler</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Yöneticilik sistemlerinin hiçbiri</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Açıklama...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Dekan Yöneticileri</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Dekan Yöneticileri </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Dekan sistemleri</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Etkin öğe yok; aşağı ok ilk öğeye gider.</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Çizgi renkleri</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Işın renkleri</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Işın 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Işın 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Işın 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Işın 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Işın 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Işın 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Işın 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Kutsal Gezegen</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Kutsal Olmayan Gezegen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>ad düz yazılır</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>ad italik yazılır</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 yöneticiler</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of the Key&apos;s whole legend, spoken when it opens.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the Key&apos;s whole legend.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>colour and pattern</comment>
        <extracomment>A sample of the Key in distinct colours, spoken: its colour, then its pattern.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TicksChange</name>
    <message numerus="yes">
        <source>All %n signs ticked.</source>
        <extracomment>Said to a screen reader after an action whose rules ticked a whole list, as a sentence of its own: %n is the list&apos;s number of items. The other sentences of this kind say the same of the items unticked, or of more items than are named (&quot;%n signs ticked.&quot;).</extracomment>
        <translation>
            <numerusform>Tüm %n burç işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>Tüm %n burcun işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>%n burç işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>%n burcun işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>Tüm %n gezegen işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>Tüm %n gezegenin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>%n gezegen işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>%n gezegenin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>Tüm %n nitelik işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>Tüm %n niteliğin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>%n nitelik işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>%n niteliğin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>Tüm %n element işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>Tüm %n elementin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>%n element işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>%n elementin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Tüm %n burç yöneticilik sistemi işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Tüm %n burç yöneticilik sisteminin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n burç yöneticilik sistemi işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n burç yöneticilik sisteminin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>Tüm %n dekan sistemi işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>Tüm %n dekan sisteminin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>%n dekan sistemi işaretlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>%n dekan sisteminin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>İşaretlendi: %1.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>İşareti kaldırıldı: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One announcement of what an action changed, then the next.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a list before its last: &quot;Aries, Taurus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Aries, Taurus and Gemini&quot;.</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 veya %2</translation>
    </message>
</context>
</TS>
