#pragma once
// The shared context: named values that managers publish for each other. A computed entry is a
// function that is called on every read; reading an entry nobody set is a programming error.

#include <QString>
#include <any>
#include <functional>
#include <map>
#include <stdexcept>

namespace tesselo {

class ContextError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class Context
{
public:
    void set(const QString &name, std::any value);
    void set_computed(const QString &name, std::function<std::any()> compute);
    bool contains(const QString &name) const;
    std::any get(const QString &name) const;

    template <class T>
    T value(const QString &name) const
    {
        const std::any v = get(name);
        if (const T *p = std::any_cast<T>(&v))
            return *p;
        throw ContextError(("Context entry " + name.toStdString() + " has another type").c_str());
    }

private:
    struct Entry
    {
        std::any value;
        std::function<std::any()> compute;
    };
    std::map<QString, Entry> m_entries;
};

} // namespace tesselo
