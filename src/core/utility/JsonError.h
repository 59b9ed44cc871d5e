#pragma once
// JsonError: a document that does not parse or does not fit the object, or an object graph that cannot be
// written; it names the member path where it happened.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason);

    const char* what() const noexcept override { return m_What.c_str(); }
    const std::string& reason() const { return m_Reason; }
    // Member path from the document root, e.g. "BaseDataMap.12.ID"; empty at the root.
    const std::string& path() const { return m_Path; }
    void PrependPath(std::string_view segment);

private:
    std::string m_Reason;
    std::string m_Path;
    std::string m_What;
};

} // namespace Vantrel
