#pragma once
// A short text for a notification body, for traces and logs: "null" for no body; the value for bool,
// integers, floating point and text; otherwise the readable type name (or what a registered summariser
// returns for that type).
//
//   RegisterBodySummary<DialogueVO>([](const DialogueVO& vo) { return vo.content; });
#include <any>
#include <functional>
#include <string>
#include <typeindex>

namespace engine {

std::string SummarizeBody(const std::any& body);

/// The readable (demangled) name of a type.
std::string ReadableTypeName(const std::type_info& type);

using BodySummarizer = std::function<std::string(const std::any&)>;
void RegisterBodySummary(std::type_index type, BodySummarizer summarizer);

template <class T>
void RegisterBodySummary(std::function<std::string(const T&)> summarize) {
    RegisterBodySummary(std::type_index(typeid(T)), [fn = std::move(summarize)](const std::any& a) {
        return fn(*std::any_cast<T>(&a));
    });
}

/// Forgets the registered summarisers (tests).
void ClearBodySummaries();

}  // namespace engine
