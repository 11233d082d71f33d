#pragma once

#include <QString>

// Modal message boxes: no icon, OK only unless a question needs Yes and No, titled "Tilemate" unless named.
class MessageBoxes {
public:
    static QString appTitle() { return QStringLiteral("Tilemate"); }

    virtual ~MessageBoxes() = default;
    virtual void inform(const QString& text, const QString& title = appTitle()) = 0;
    // True when the user answers Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};
