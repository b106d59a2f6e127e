#pragma once

#include <memory>

/// Destroys every singleton, the newest first. Each is made afresh on its next use.
void destroyAllSingletons();

namespace singleton_detail {
void enlist(void (*destroy)());
}

/// Base of a process-wide object that is made on first use. `T` needs a public default constructor, which must not
/// ask for its own instance.
template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    static T& getInstance() {
        if (!m_this) {
            m_this = std::make_unique<T>();
            singleton_detail::enlist(&destroyInstance);
        }
        return *m_this;
    }

    static void destroyInstance() { m_this.reset(); }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    static std::unique_ptr<T> m_this;
};

template <class T>
std::unique_ptr<T> CSingleton<T>::m_this;
