/*
 * Reads and changes the browser's address through JavaScript, and brings its hashchange event back
 * into C++. The listener calls an exported function, which runs the one callback held in
 * fragmentChanged(). onPageFragmentChanged() fills that slot and adds the listener.
 */
#include "platform/widgets/system/PageAddress.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

std::function<void()> &fragmentChanged()
{
    static std::function<void()> changed;
    return changed;
}

void reportFragmentChange()
{
    // An empty std::function must not be called.
    if (fragmentChanged()) {
        fragmentChanged()();
    }
}

EMSCRIPTEN_BINDINGS(quorvane_page_address)
{
    // The name must match the one listenToFragment() calls on Module.
    emscripten::function("quorvanePageFragmentChanged", &reportFragmentChange);
}

// The page's address, before and after its '#'.
QString locationPart(bool fragment)
{
    const std::string address = emscripten::val::global("location")["href"].as<std::string>();
    const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (fragment) {
        // An address ending in "#a" gives "a"; one ending in a bare "#" gives an empty string, as
        // does one without.
        return hash < 0 ? QString() : text.sliced(hash + 1);
    }
    return hash < 0 ? text : text.first(hash);
}

// clang-format off
EM_JS(void, replaceFragment, (const char *fragment), {
    const text = UTF8ToString(fragment);
    const address = window.location.href.split("#")[0] + (text ? "#" + text : "");
    window.history.replaceState(window.history.state, "", address);
});
// clang-format on

// clang-format off
EM_JS(void, listenToFragment, (), {
    window.addEventListener(
        "hashchange", function() { Module.quorvanePageFragmentChanged(); });
});
// clang-format on

// clang-format off
EM_JS(void, setNotice, (const char *text), {
    const notice = document.getElementById("notice");
    if (notice) {
        notice.textContent = UTF8ToString(text);
        notice.hidden = notice.textContent === "";
    }
});
// clang-format on

} // namespace

QString pageAddress()
{
    return locationPart(false);
}

QString pageFragment()
{
    return locationPart(true);
}

void replacePageFragment(const QString &fragment)
{
    replaceFragment(fragment.toUtf8().constData());
}

void onPageFragmentChanged(std::function<void()> changed)
{
    // While a callback is held, the listener is already there; a second one would run the callback
    // twice for each change.
    if (!fragmentChanged()) {
        listenToFragment();
    }
    fragmentChanged() = std::move(changed);
}

void showPageNotice(const QString &text)
{
    // The UTF-8 temporary lives until the call returns, by which time the script has copied it.
    setNotice(text.toUtf8().constData());
}
