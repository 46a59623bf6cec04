// The page's address in step with the main window's chart, in the browser: the chart its link
// asks for shown at start-up, each change of the chart written into the address, a fragment
// the user gives the address shown in turn. On the desktop, which has no page, it does nothing.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class TForm1;

class TPageLink : public QObject {
    Q_OBJECT

public:
    explicit TPageLink(TForm1 &form);

    // The language the page's link asks for (lang=CODE), read before any window exists.
    static std::optional<QString> languageAsked();

private:
    // Shows the chart the fragment asks for, or the start-up chart and, on the page, what it
    // could not read.
    void showLink(const QString &fragment);
    void followChart();

    TForm1 &m_form;
    // The language as the link gave it, kept in the links written after.
    QString m_language;
    // The fragment of the chart shown, as it would be written.
    QString m_shown;
    bool m_showingLink = false;
    bool m_noticeShown = false;
};
