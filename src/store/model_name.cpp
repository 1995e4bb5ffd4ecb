// The name of the printer's model.
#include "store/model_name.h"

#include "common/text.h"
#include "store/value_store.h"

// Takes the host's model name or, when that is empty, the stored UniversalModelName, ended with a
// null since stored data need not have one.
WideText HostModelName(CApiDataManager& data)
{
    WideText model;
    if (CopyText(model, data.GetModelNameW()) == 0) {
        ValueStore::PrinterData(data).ReadInto("UniversalModelName", BytesOf(model.text));
        std::span(model.text).back() = 0;
    }
    return model;
}
