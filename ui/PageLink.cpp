#include "ui/PageLink.h"

#include "drawing/SelectionRules.h"
#include "platform/widgets/system/PageAddress.h"
#include "ui/ChartLink.h"
#include "ui/RenderChart.h"
#include "ui/Unit1.h"

TPageLink::TPageLink(TForm1 &form)
    : m_form(form)
{
    // Only a page has an address to keep: the desktop's window does no work for it.
    if (pageAddress().isEmpty()) {
        return;
    }
    // The start-up chart is drawn already.
    if (!pageFragment().isEmpty()) {
        showLink(pageFragment());
    }
    connect(&m_form, &TForm1::chartRedrawn, this, &TPageLink::followChart);
    onPageFragmentChanged([this] { showLink(pageFragment()); });
}

std::optional<QString> TPageLink::languageAsked()
{
    return readChartLink(pageFragment()).language;
}

void TPageLink::showLink(const QString &fragment)
{
    const LinkRequest request = readChartLink(fragment);
    m_language = request.language.value_or(QString());
    // The address keeps the fragment as given, read or not, until the chart changes.
    m_showingLink = true;
    m_form.showState(request.failure.isEmpty() ? selectionAfter(request.steps) : StartSelection());
    m_showingLink = false;
    m_shown = chartLinkFragment(m_form.shownSelection(), m_language);
    showPageNotice(request.failure);
    m_noticeShown = !request.failure.isEmpty();
}

// A link the page could not read is put right by the first change the user makes.
void TPageLink::followChart()
{
    const QString fragment = chartLinkFragment(m_form.shownSelection(), m_language);
    if (m_showingLink || fragment == m_shown) {
        return;
    }
    m_shown = fragment;
    replacePageFragment(fragment);
    if (m_noticeShown) {
        m_noticeShown = false;
        showPageNotice({});
    }
}
