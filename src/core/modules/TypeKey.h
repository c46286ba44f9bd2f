#pragma once

// A key per type, known without the type's definition: the registries look services, save blocks and lent
// parts up by it.
namespace TypeKeys {
template <class T>
inline const char kKey = 0;
}  // namespace TypeKeys

template <class T>
const void* TypeKey() {
    return &TypeKeys::kKey<T>;
}
