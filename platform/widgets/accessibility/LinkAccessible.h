#pragma once

#include <QAccessibleWidget>

class TLabel;

// A label that opens something when clicked, as assistive technologies see it: a link named by
// its text, whose Press action clicks it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TLabel *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
};
