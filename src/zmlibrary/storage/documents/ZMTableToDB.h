/// Documents as rows of "tables.db".
#pragma once

#include "zmlibrary/storage/documents/ZMTableToDiskCommon.h"

namespace mw::zm {

class ZMTableToDB final : public TableBackend {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMTableToDB";

    ZMTableToDB(Databases& databases, Files& files, Diagnostics& diagnostics);

private:
    Json load(const DocumentName& document) override;
    bool store(const Json& table, const DocumentName& document) override;

    Diagnostics& diagnostics_;
    ZMTableToDiskCommon rows_;
};

} // namespace mw::zm
