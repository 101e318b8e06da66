#pragma once
// The shared context: values that managers publish for each other. Every entry is declared once
// as a typed key (context_keys.h), so reading gives the key's type and a misspelt key does not
// compile; reading an entry nobody set is a programming error.

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace tesselo {

class ContextError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

template <class T> class ContextKey
{
public:
    using value_type = T;
    constexpr explicit ContextKey(const char *name)
        : m_name(name)
    {}
    constexpr const char *name() const { return m_name; }

private:
    const char *m_name;
};

class Context
{
    // The value's type comes from the key alone, never from the argument.
    template <class T> struct same
    {
        using type = T;
    };

public:
    template <class T> void set(const ContextKey<T> &key, typename same<T>::type value)
    {
        m_entries[key.name()] = Entry{std::any(std::move(value)), {}};
    }
    // An entry that is computed again on every read.
    template <class T> void set_computed(const ContextKey<T> &key, std::function<T()> compute)
    {
        m_entries[key.name()] =
            Entry{{}, [compute = std::move(compute)] { return std::any(compute()); }};
    }
    template <class T> T value(const ContextKey<T> &key) const
    {
        return std::any_cast<T>(get(key.name()));
    }
    bool contains(const char *name) const;

private:
    struct Entry
    {
        std::any value;
        std::function<std::any()> compute;
    };
    std::any get(const char *name) const;
    std::map<std::string, Entry> m_entries;
};

} // namespace tesselo
