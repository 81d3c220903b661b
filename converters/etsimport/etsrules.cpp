/*
 * Pairs command items with feedback items by comparing their names, then writes the feedback
 * item's command address into the command item. apply() strips the command keywords from a name to
 * get its bases, and isFeedbackOf() tests candidates against them. One set of linked commands
 * spans the rules, so the earliest rule that links an item wins. Items are changed in place as
 * matches turn up.
 */
#include "etsrules.h"

#include <storemodels/etsimportrule.h>

#include <QSet>
#include <QtDebug>

using database::persistent::objects::ps_object_item_t;

namespace {

bool containsAny(const QString& text, const QStringList& keywords)
{
    for (const QString& keyword : keywords) {
        if (text.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Whether feedbackName names the feedback item of a command item whose
// names without each of its command keywords are bases.
bool isFeedbackOf(const QStringList& bases, const QString& feedbackName, const QStringList& commandWords,
    const QStringList& feedbackWords)
{
    for (const QString& base : bases) {
        if (!feedbackName.contains(base, Qt::CaseInsensitive))
            continue;
        // The keyword has to come from outside the base. For "Lamp switch" with command keyword
        // "switch" the base is "Lamp", and "Lamp status" matches on "status"; a base that already
        // contains "status" proves nothing.
        if (!feedbackWords.isEmpty()) {
            for (const QString& feedbackWord : feedbackWords) {
                if (feedbackName.contains(feedbackWord, Qt::CaseInsensitive)
                    && !base.contains(feedbackWord, Qt::CaseInsensitive))
                    return true;
            }
            continue;
        }
        // Without feedback keywords the feedback item is the command item's
        // name without its keyword.
        if (containsAny(feedbackName, commandWords))
            continue;
        return feedbackName.compare(base, Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

int EtsRules::apply(const QList<EtsImportRule*>& rules, const ps_items_map& items, bool updateExisting,
    const std::function<bool()>& keepGoing)
{
    QSet<const ps_object_item_t*> linked;
    for (const EtsImportRule* rule : rules) {
        // A stop returns -1 but takes nothing back: links made up to this point stay in the items.
        if (keepGoing && !keepGoing())
            return -1;
        if (!rule || !rule->enabled())
            continue;
        const QStringList commandWords = rule->cmdKeywords();
        const QStringList feedbackWords = rule->fbKeywords();
        if (commandWords.isEmpty() && feedbackWords.isEmpty())
            continue;
        // Without command keywords the whole name is the base name.
        const QStringList baseWords = commandWords.isEmpty() ? QStringList { QString() } : commandWords;

        for (ps_object_item_t* command : items) {
            if (keepGoing && !keepGoing())
                return -1;
            if (linked.contains(command))
                continue;
            const QString commandName = command->getName().trimmed();
            // Names with a feedback keyword can't be commands, which also keeps an item from
            // becoming its own feedback.
            if (!feedbackWords.isEmpty() && containsAny(commandName, feedbackWords))
                continue;
            if (!commandWords.isEmpty() && !containsAny(commandName, commandWords))
                continue;

            QStringList bases;
            for (const QString& word : baseWords)
                bases.append(QString(commandName).remove(word, Qt::CaseInsensitive).trimmed());
            for (const ps_object_item_t* feedback : items) {
                // Only items of the same type are paired, whatever their names say.
                if (feedback->getType() != command->getType())
                    continue;
                if (!isFeedbackOf(bases, feedback->getName().trimmed(), commandWords, feedbackWords))
                    continue;
                // A skipped command is not added to linked, so it isn't counted and later rules
                // look at it again.
                if (!command->getStatus().isEmpty() && !updateExisting) {
                    qInfo().noquote() << "Skipping update status group address of item:" << command->getName()
                                      << ", due update existing items disabled";
                } else {
                    command->setStatus(feedback->getCommand());
                    command->setFeedback(feedback->getCommand());
                    linked.insert(command);
                }
                // The first match in key order settles this command for the rule, even when the
                // update was skipped.
                break;
            }
        }
    }
    return linked.size();
}
