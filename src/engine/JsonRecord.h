#pragma once

// ENGINE_JSON_FIELDS(members...) inside a struct makes it a record that engine/Json.h reads and writes. This
// header holds only the macro, so that a data type can be declared without the JSON library.

#define ENGINE_JSON_FIELDS(...)                                    \
    template <class Self, class Visit>                             \
    static void JsonVisit(Self& self, Visit&& visit) {             \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__) \
    }

#define ENGINE_JSON_VISIT_FIELD(member) visit(#member, self.member);
// Applies a macro to each argument (up to 342 of them).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) \
    ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(ENGINE_JSON_EXPAND0(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND0(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP
