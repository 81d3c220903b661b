#pragma once

#include "storecore/stores_global.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// One ETS import rule: how the group-address import recognises, by keywords
// in the address names, the feedback address that belongs to a commanding
// one. The property names are the rule's keys in "etsimport.json".
class STORES_EXPORT EtsImportRule : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString keyword READ keyword WRITE setKeyword NOTIFY keywordChanged)
    Q_PROPERTY(QString cmd_keyword READ cmd_keyword WRITE setCmd_keyword NOTIFY cmd_keywordChanged)
    Q_PROPERTY(QString fb_keyword READ fb_keyword WRITE setFb_keyword NOTIFY fb_keywordChanged)
    Q_PROPERTY(int addr_level READ addr_level WRITE setAddr_level NOTIFY addr_levelChanged)
    Q_PROPERTY(QString cmd_addr READ cmd_addr WRITE setCmd_addr NOTIFY cmd_addrChanged)
    Q_PROPERTY(QString fb_addr READ fb_addr WRITE setFb_addr NOTIFY fb_addrChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool addr_enabled READ addr_enabled WRITE setAddr_enabled NOTIFY addr_enabledChanged)
    Q_PROPERTY(bool name_enabled READ name_enabled WRITE setName_enabled NOTIFY name_enabledChanged)

public:
    enum RuleTypeEnum
    {
        RULE_TYPE_AUTOLINK_FEEDBACK = 0, // link a command address to its status feedback
    };
    Q_ENUM(RuleTypeEnum)

    Q_INVOKABLE explicit EtsImportRule(QObject* parent = nullptr);

    int type() const { return m_type; }
    QString name() const { return m_name; }
    QString keyword() const { return m_keyword; }
    QString cmd_keyword() const { return m_cmdKeyword; }
    QString fb_keyword() const { return m_fbKeyword; }
    int addr_level() const { return m_addrLevel; }
    QString cmd_addr() const { return m_cmdAddr; }
    QString fb_addr() const { return m_fbAddr; }
    bool enabled() const { return m_enabled; }
    bool addr_enabled() const { return m_addrEnabled; }
    bool name_enabled() const { return m_nameEnabled; }

    void setType(int value);
    void setName(const QString& value);
    void setKeyword(const QString& value);
    void setCmd_keyword(const QString& value);
    void setFb_keyword(const QString& value);
    void setAddr_level(int value);
    void setCmd_addr(const QString& value);
    void setFb_addr(const QString& value);
    void setEnabled(bool value);
    void setAddr_enabled(bool value);
    void setName_enabled(bool value);

    // The keywords of a keyword text: separated by ",", trimmed, empty ones
    // left out (" a, ,b " gives "a", "b").
    static QStringList splitKeywords(const QString& text);
    Q_INVOKABLE QStringList cmdKeywords() const { return splitKeywords(m_cmdKeyword); }
    Q_INVOKABLE QStringList fbKeywords() const { return splitKeywords(m_fbKeyword); }

    // Why the rule cannot be saved, for the user, or an empty text: a rule
    // needs a command keyword, a feedback keyword or both, else the import
    // could never match it.
    Q_INVOKABLE QString validationError() const;
    Q_INVOKABLE bool isValid() const { return validationError().isEmpty(); }

    // The rule as "etsimport.json" holds it. Keys of the file this class
    // does not know are kept and written back.
    QJsonObject toJson() const;
    // A rule read from its JSON, a child of parent; a missing or null key
    // keeps its initial value. Null, with the reason for the user in error,
    // when a known key holds a value of the wrong kind.
    static EtsImportRule* fromJson(
        const QJsonObject& json, QString* error = nullptr, QObject* parent = nullptr);

signals:
    void typeChanged(int value);
    void nameChanged(const QString& value);
    void keywordChanged(const QString& value);
    void cmd_keywordChanged(const QString& value);
    void fb_keywordChanged(const QString& value);
    void addr_levelChanged(int value);
    void cmd_addrChanged(const QString& value);
    void fb_addrChanged(const QString& value);
    void enabledChanged(bool value);
    void addr_enabledChanged(bool value);
    void name_enabledChanged(bool value);

private:
    int m_type = RULE_TYPE_AUTOLINK_FEEDBACK;
    QString m_name;
    QString m_keyword;
    QString m_cmdKeyword;
    QString m_fbKeyword;
    int m_addrLevel = 0;
    QString m_cmdAddr;
    QString m_fbAddr;
    bool m_enabled = true;
    bool m_addrEnabled = false;
    bool m_nameEnabled = true;
    QJsonObject m_unknownKeys;
};
