// The address of the page the program runs in, where it runs in a web browser, and the line the
// page shows beside it. On the desktop there is no page: no address, no fragment, no line.
#pragma once

#include <QString>

#include <functional>

// The page's address without its fragment: "https://example.org/quorvane/"; empty on the
// desktop.
QString pageAddress();

// The fragment of the page's address, after its '#', as the address has it (percent-encoded);
// empty when it has none, and on the desktop.
QString pageFragment();

// Gives the page's address this fragment (none when empty) in place of its own, without a new
// entry in the browser's history.
void replacePageFragment(const QString &fragment);

// Calls `changed` whenever the user gives the address another fragment (types it, or follows a
// link to the same page); replacePageFragment() does not call it. Replaces the one before.
void onPageFragmentChanged(std::function<void()> changed);

// Shows a line of text on the page, over the foot of the program's screen, in the words given;
// an empty text takes it away.
void showPageNotice(const QString &text);
