/*
 * Gives empty strings and ignores the rest, so that callers need no desktop case.
 */
#include "platform/widgets/system/PageAddress.h"

QString pageAddress()
{
    return {};
}

QString pageFragment()
{
    return {};
}

void replacePageFragment(const QString & /*fragment*/) {}

void onPageFragmentChanged(std::function<void()> /*changed*/) {}

void showPageNotice(const QString & /*text*/) {}
