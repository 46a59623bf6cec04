<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>छवि एन्कोड नहीं की जा सकी</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>चित्र नहीं बनाया जा सका</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>किरण %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>किरणें %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
        <translation>%1: %2।</translation>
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
        <translation>सभी</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>सभी</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>%1 स्वामित्व</numerusform>
            <numerusform>%1 स्वामित्व</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>%1 स्वामित्व</numerusform>
            <numerusform>%1 स्वामित्व</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 द्रेष्काण</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>%1 द्रेष्काण</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 राशि</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n राशि</numerusform>
            <numerusform>%n राशियों</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 ग्रह</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n ग्रह</numerusform>
            <numerusform>%n ग्रहों</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>कोई पद्धति नहीं</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — राशियाँ: %2; ग्रह: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>कोई रेखा नहीं खींची गई।</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>%1 की 1 रेखा %2 को %3 से जोड़ती है।</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%1 की %n रेखा %2 को %3 से जोड़ती है।</numerusform>
            <numerusform>%1 की %n रेखाएँ %2 को %3 से जोड़ती हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>कोई रेखा नहीं खींची गई और किसी खाने में धारियाँ नहीं हैं।</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>%1 स्वामित्व</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 द्रेष्काण</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>धारीदार राशियाँ</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>धारीदार ग्रह</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>गैर-पवित्र ग्रह, तिरछे अक्षरों में</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; गैर-पवित्र; भाग लेता है</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; गैर-पवित्र; भाग नहीं लेता</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; भाग लेता है</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; भाग नहीं लेता</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 %2 का स्वामी है — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 %2 के पहले द्रेष्काण का स्वामी है — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 %2 के दूसरे द्रेष्काण का स्वामी है — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 %2 के तीसरे द्रेष्काण का स्वामी है — %3</translation>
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
        <translation>%2 में से %1</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>white</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>धूसर</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>हल्का धूसर</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>गहरा लाल</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>हल्का हरा</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>गहरा नीला</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>हल्का नीला</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>हरित-नील</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>मैजेंटा</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>बैंगनी</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>यह सहायता दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>संस्करण दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>चार्ट को .png, .svg या .pdf फ़ाइल FILE में बनाएँ (मानक आउटपुट के लिए -) और बाहर निकलें</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg या pdf, जहाँ FILE का नाम यह न बताए</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>डिस्प्ले के बिना चार्ट को शब्दों में लिखें और बाहर निकलें</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>चिह्नित करने की राशियाँ, या all या none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>चिह्नित करने के ग्रह, या all या none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>चिह्नित करने की स्वामित्व पद्धतियाँ, या all (सभी बटन की तरह) या none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>चिह्नित करने की द्रेष्काण पद्धति, या none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>PNG छवि के प्रति पिक्सेल उपकरण पिक्सेल, 1 से 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>प्रोग्राम की भाषा, नीचे देखें</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; &apos;quorvane --help&apos; देखें</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 के लिए &apos;%2&apos; मान्य नहीं है; मान्य है: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>उपयोग: quorvane [विकल्प]
Quorvane दर्शक: एक चार्ट कि आपकी चिह्नित स्वामित्व पद्धतियों के अनुसार कौन-से ग्रह
किन राशियों और द्रेष्काणों के स्वामी हैं, उसके रंगों की कुंजी के साथ।

विकल्प:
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
--render या --describe के साथ चार्ट विंडो की तरह शुरू होता है, फिर --signs,
--planets, --systems और --decanates में से हर एक दिए गए क्रम में, विंडो के
नियमों से, अपनी सूची चिह्नित करता है: कोई द्रेष्काण पद्धति चिह्नित करने से हर
स्वामित्व पद्धति और बाकी द्रेष्काण पद्धतियों का चिह्न हट जाता है, कोई स्वामित्व
पद्धति चिह्नित करने से द्रेष्काण पद्धतियों का चिह्न हट जाता है, और पहली तीन
स्वामित्व पद्धतियों में से केवल एक चिह्नित रहती है। LIST अल्पविराम से अलग किए
नाम हैं, बड़े या छोटे अक्षरों में; किसी नाम का अद्वितीय आरंभ काफ़ी है। अंग्रेज़ी
नाम भी मान्य हैं।
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  राशियाँ:  %1
  ग्रह:     %2
  पद्धतियाँ: %3
  द्रेष्काण: %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>उदाहरण: quorvane --render chart.png --systems esoteric --scale 2

Qt के अपने विकल्प, जैसे -platform NAME, -display NAME और -qwindowgeometry
WxH+X+Y, विंडो के लिए भी काम करते हैं।

विंडो को एक ग्राफ़िकल डिस्प्ले चाहिए: एक X11 डिस्प्ले (DISPLAY) या एक Wayland
कंपोज़िटर (WAYLAND_DISPLAY)। --render और --describe को किसी की ज़रूरत नहीं।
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
भाषा डेस्कटॉप की भाषा है (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), यदि उसका अनुवाद
हो, वरना अंग्रेज़ी; --language CODE इनमें से एक चुनता है:
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>%1 में से एक, या none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>%1 में से अल्पविराम से अलग नाम, या all या none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; इनमें से कोई हो सकता है: %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg या pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; .png, .svg या .pdf पर समाप्त नहीं होता: --format png, svg या pdf दें</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>लिखने के लिए फ़ाइल का नाम: .png, .svg या .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - और --describe दोनों मानक आउटपुट पर लिखेंगे</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale केवल PNG छवि पर लागू होता है</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 या 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>विकल्प &apos;%1&apos; को एक मान चाहिए</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>अज्ञात विकल्प &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>अनपेक्षित तर्क &apos;%1&apos;: प्रोग्राम कोई फ़ाइल नहीं खोलता</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 दो बार दिया गया है</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>%1 में से एक</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format, --render के साथ दिया जाता है</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates और --scale, --render या --describe के साथ दिए जाते हैं</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>चार्ट के रंग: original, distinct (जिन्हें हर आँख पहचान सके) या mono (श्वेत-श्याम)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours, --render के साथ दिया जाता है</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>पहला द्रेष्काण</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>दूसरा द्रेष्काण</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>तीसरा द्रेष्काण</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>कैल्डियन (सेफ़ेरियल)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>भारतीय (लियो)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>गूढ़ (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>डिस्प्ले नहीं खुल सकता: DISPLAY (X11) या WAYLAND_DISPLAY (Wayland) को किसी चल रहे डिस्प्ले पर सेट करें, या प्रोग्राम को &apos;xvfb-run -a quorvane&apos; से किसी आभासी डिस्प्ले पर चलाएँ</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>Qt प्लेटफ़ॉर्म प्लगइन &quot;%1&quot; स्थापित नहीं है: Debian पैकेज %2 इसे देता है</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>कोई Qt प्लेटफ़ॉर्म प्लगइन &quot;%1&quot; नहीं है; स्थापित हैं: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>X11 डिस्प्ले &quot;%1&quot; नहीं खुल सकता: वहाँ कोई X सर्वर उत्तर नहीं देता, या वह इस प्रोग्राम को अस्वीकार करता है</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>Wayland कंपोज़िटर &quot;%1&quot; से नहीं जुड़ सकता: वहाँ कोई कंपोज़िटर उत्तर नहीं देता (XDG_RUNTIME_DIR, उसके सॉकेट का फ़ोल्डर, सेट नहीं है)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>Wayland कंपोज़िटर &quot;%1&quot; से नहीं जुड़ सकता: वहाँ कोई कंपोज़िटर उत्तर नहीं देता</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>अग्नि</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>वायु</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>जल</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (चार्ट)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>उस फ़ॉन्ट में ये पाठ अपने खानों में नहीं समाते: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>फ़ॉन्ट &quot;%1&quot; स्थापित नहीं है; उसकी जगह &quot;%2&quot; का उपयोग हो रहा है</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>%1 मेनू, %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>चर</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>द्विस्वभाव</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>मानक आउटपुट पर नहीं लिख सकता: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>ठोस रेखा</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>लंबे डैश</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>छोटे डैश</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>डैश और बिंदु</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>बिंदुदार रेखा</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>डैश</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>खड़ी रेखाएँ</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>पड़ी रेखाएँ</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>चढ़ती तिरछी रेखाएँ</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>चौखाने</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>उतरती तिरछी रेखाएँ</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>समचतुर्भुज</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>बिंदु</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>वल्कन</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>अरुण</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>वरुण</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>यम</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>वल्कन</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>अरुण</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>वरुण</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>यम</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>कोई फ़ॉन्ट चार्ट के लेबल नहीं बना सकता: %1 स्थापित करें (Debian पैकेज fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>&apos;%1&apos; नहीं लिख सकता: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>प्राचीन/पारंपरिक</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>बाह्य (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>बाह्य (आधुनिक)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>गूढ़</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>पदानुक्रमिक</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Quorvane परिचय</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane प्रतीक-चिह्न</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Quorvane दर्शक</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>ईमेल भेजने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>वेबसाइट देखने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>कॉपीराइट © 2026 Quorvane के लेखक</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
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
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>चार्ट कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>चार्ट इस रूप में सहेजें (&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>चार्ट छापें (&amp;P)…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG छवि (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG चित्र (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>चार्ट इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>चार्ट %1 के रूप में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>चार्ट छापें</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>चार्ट %1 में छापा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>चार्ट %1 पर छापा नहीं जा सका।</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>रंग (&amp;O)</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>मूल (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>अलग पहचाने जाने वाले रंग (&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>लिंक कॉपी करें (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>श्वेत-श्याम (&amp;B)</translation>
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
        <translation>ऊपर स्वामित्व चार्ट; उसके नीचे राशियों, ग्रहों और पद्धतियों की सूचियाँ, जो चुनती हैं कि वह क्या दिखाए।</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>स्वामित्व चार्ट</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>राशियाँ</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> राशियाँ </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>सभी राशियाँ</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>सभी</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>कोई राशि नहीं</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> ग्रह </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>सभी ग्रह</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>सभी</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>कोई ग्रह नहीं</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>राशि स्वामित्व</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> राशि स्वामित्व </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>राशि स्वामित्व पद्धतियाँ</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>सभी स्वामित्व पद्धतियाँ</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>बाह्य (आधुनिक), गूढ़ और पदानुक्रमिक को चिह्नित करता है</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>सभी</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>कोई स्वामित्व पद्धति नहीं</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>परिचय...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>निकास</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>कुंजी</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>कुंजी...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>द्रेष्काण स्वामित्व</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> द्रेष्काण स्वामित्व </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>द्रेष्काण पद्धतियाँ</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>कोई मद सक्रिय नहीं है; नीचे वाला तीर पहले मद पर ले जाता है।</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>कुंजी</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>रेखाओं के रंग</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>किरणों के रंग</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>किरण 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>किरण 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>किरण 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>किरण 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>किरण 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>किरण 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>किरण 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>पवित्र ग्रह</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>गैर-पवित्र ग्रह</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>नाम सीधे अक्षरों में</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>नाम तिरछे अक्षरों में</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>%1 स्वामित्व</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of the Key&apos;s whole legend, spoken when it opens.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the Key&apos;s whole legend.</extracomment>
        <translation>%1।</translation>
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
            <numerusform>सभी %n राशि चिह्नित।</numerusform>
            <numerusform>सभी %n राशियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>%n राशि से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n राशियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>%n राशि चिह्नित।</numerusform>
            <numerusform>%n राशियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>%n राशि से चिह्न हटाया गया।</numerusform>
            <numerusform>%n राशियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>सभी %n ग्रह चिह्नित।</numerusform>
            <numerusform>सभी %n ग्रह चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>%n ग्रह से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n ग्रहों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>%n ग्रह चिह्नित।</numerusform>
            <numerusform>%n ग्रह चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>%n ग्रह से चिह्न हटाया गया।</numerusform>
            <numerusform>%n ग्रहों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>सभी %n स्वभाव चिह्नित।</numerusform>
            <numerusform>सभी %n स्वभाव चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>%n स्वभाव से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n स्वभावों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>%n स्वभाव चिह्नित।</numerusform>
            <numerusform>%n स्वभाव चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>%n स्वभाव से चिह्न हटाया गया।</numerusform>
            <numerusform>%n स्वभावों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>सभी %n तत्व चिह्नित।</numerusform>
            <numerusform>सभी %n तत्व चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>%n तत्व से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n तत्वों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>%n तत्व चिह्नित।</numerusform>
            <numerusform>%n तत्व चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>%n तत्व से चिह्न हटाया गया।</numerusform>
            <numerusform>%n तत्वों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>सभी %n राशि-स्वामित्व पद्धति चिह्नित।</numerusform>
            <numerusform>सभी %n राशि-स्वामित्व पद्धतियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n राशि-स्वामित्व पद्धति से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n राशि-स्वामित्व पद्धतियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n राशि-स्वामित्व पद्धति चिह्नित।</numerusform>
            <numerusform>%n राशि-स्वामित्व पद्धतियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n राशि-स्वामित्व पद्धति से चिह्न हटाया गया।</numerusform>
            <numerusform>%n राशि-स्वामित्व पद्धतियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>सभी %n द्रेष्काण पद्धति चिह्नित।</numerusform>
            <numerusform>सभी %n द्रेष्काण पद्धतियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>%n द्रेष्काण पद्धति से चिह्न हटाया गया।</numerusform>
            <numerusform>सभी %n द्रेष्काण पद्धतियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>%n द्रेष्काण पद्धति चिह्नित।</numerusform>
            <numerusform>%n द्रेष्काण पद्धतियाँ चिह्नित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>%n द्रेष्काण पद्धति से चिह्न हटाया गया।</numerusform>
            <numerusform>%n द्रेष्काण पद्धतियों से चिह्न हटाया गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>चिह्नित: %1।</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>चिह्न हटाया गया: %1।</translation>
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
        <translation>%1 और %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 या %2</translation>
    </message>
</context>
</TS>
