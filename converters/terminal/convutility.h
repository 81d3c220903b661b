#pragma once

#include "converters_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QStringList>

// Small JSON and XML operations the project converters share. Exports name
// an entry once as an object and once as a list of them, so readers walk
// every entry through toArray.
class CONVERTERS_EXPORT ConvUtility : public QObject
{
public:
    ConvUtility();
    ~ConvUtility() override;

    // value itself when it is an array, else an array holding value alone.
    static QJsonArray toArray(const QJsonValue& value);
    // The value at the end of the key path; undefined when keys is empty or
    // a step on the way is missing or no object.
    static QJsonValue getValue(const QStringList& keys, const QJsonObject& object);

    enum XmlResult
    {
        XML_OK = 0,
        XML_OPEN_FAILED = 1,
        XML_READ_FAILED = 3
    };
    // The file's elements as nested objects: a text element becomes its
    // text, an empty one null, repeated siblings an array. filter keeps the
    // elements named by its keys, and under an element the children its
    // list names (that list counts from the second level on); an empty
    // filter keeps everything. The result holds "error": {"code": XmlResult}
    // and nothing else unless the code is XML_OK.
    static QJsonObject xmlToJson(const QString& path, const QMap<QString, QStringList>& filter);
};
