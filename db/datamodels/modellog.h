#pragma once

#include <QString>
#include <QtGlobal>

namespace datamodels {
namespace detail {

// Reports a refused call of a list model: one line in Qt's log (category "default") and one error
// line in the program log, both naming the operation. The model stays unchanged.
void reportModelError(QtMsgType type, const char* operation, const QString& message);

} // namespace detail
} // namespace datamodels
