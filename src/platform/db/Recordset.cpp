/*
 * Holds a result in memory with a cursor over it and, when a table is bound, writes changes of the
 * current row back. SetValue or AddNew opens an edit, and Update or CancelUpdate ends it. rows_
 * holds the values being edited and originals the values as read, index for index, so an edit can
 * be undone and a change by somebody else noticed. Update works on the row at pos_, so the cursor
 * must stay on the edited row until the edit ends.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/Tsql.h"

namespace db {

Recordset::Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

void Recordset::MoveNext()
{
    // npos must be tested first: it is the largest size_t, so the later tests would take it for a
    // position past the end and throw.
    if (pos_ == npos)
        pos_ = 0;
    else if (pos_ < rows_.size())
        ++pos_;
    else
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

void Recordset::MovePrevious()
{
    // From the position past the last row this steps back onto the last row; on an empty result it
    // gives npos.
    if (pos_ == 0 || pos_ == npos)
        pos_ = npos;
    else
        --pos_;
}

void Recordset::MoveFirst() { pos_ = 0; }

// On an empty result the position is 0, which already counts as EOF.
void Recordset::MoveLast() { pos_ = rows_.empty() ? 0 : rows_.size() - 1; }

// A position past the end is cut to the row count, which is EOF, instead of failing.
void Recordset::Move(std::size_t absolutePosition) { pos_ = std::min(absolutePosition, rows_.size()); }

int Recordset::FieldIndex(const QString& name) const
{
    // Results have few columns: a scan beats building an index for every result.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].size() == name.size() && columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // A second try without surrounding blanks. The recursion goes one level deep, because a
    // trimmed name keeps its size when trimmed again.
    const QString trimmed = name.trimmed();
    if (trimmed.size() != name.size())
        return FieldIndex(trimmed);
    return -1;
}

int Recordset::RequireField(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("The result has no field named %1.").arg(name));
    return i;
}

void Recordset::RequireRow() const
{
    // This also catches npos, so a cursor before the first row fails like one past the last.
    if (pos_ >= rows_.size())
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

const QVariant& Recordset::Value(const QString& name) const
{
    // The field is checked before the row, so a wrong name is reported even on an empty result.
    const int i = RequireField(name);
    RequireRow();
    return rows_[pos_][std::size_t(i)];
}

const QVariant& Recordset::Value(int index) const
{
    if (index < 0 || index >= columns_.size())
        throw Error(QStringLiteral("The result has no field number %1.").arg(index));
    RequireRow();
    return rows_[pos_][std::size_t(index)];
}

QString Recordset::Text(const QString& name) const
{
    const QVariant& v = Value(name);
    return db::IsNull(v) ? QString() : v.toString();
}

QString Recordset::Text(int index) const
{
    const QVariant& v = Value(index);
    return db::IsNull(v) ? QString() : v.toString();
}

std::optional<QVariant> Recordset::TryValue(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0 || pos_ >= rows_.size())
        return std::nullopt;
    const QVariant& v = rows_[pos_][std::size_t(i)];
    if (db::IsNull(v))
        return std::nullopt;
    return v;
}

void Recordset::SetValue(const QString& name, const QVariant& value)
{
    if (!table_)
        throw Error(QStringLiteral("The result cannot be changed: it was not opened for update."));
    const int i = RequireField(name);
    // A row made by AddNew is current by construction.
    if (!adding_)
        RequireRow();
    // changed_ is emptied when an edit ends, so the first SetValue of the next edit starts with no
    // field marked.
    if (changed_.size() != std::size_t(columns_.size()))
        changed_.assign(std::size_t(columns_.size()), false);
    rows_[pos_][std::size_t(i)] = value;
    changed_[std::size_t(i)] = true;
    editing_ = true;
}

void Recordset::AddNew()
{
    if (!table_)
        throw Error(QStringLiteral("The result cannot be changed: it was not opened for update."));
    // An edit still open is dropped, not saved.
    if (editing_)
        CancelUpdate();
    // Both vectors grow together, so pos_ keeps addressing the same row in each.
    rows_.emplace_back(std::size_t(columns_.size()));
    table_->originals.emplace_back(std::size_t(columns_.size()));
    pos_ = rows_.size() - 1;
    adding_ = true;
    editing_ = true;
    changed_.assign(std::size_t(columns_.size()), false);
}

void Recordset::CancelUpdate()
{
    if (!table_ || !editing_)
        return;
    if (adding_) {
        rows_.pop_back();
        table_->originals.pop_back();
        // The cursor ends past the last row; the row that was current before AddNew is not
        // restored.
        pos_ = rows_.size();
    } else if (pos_ < rows_.size()) {
        rows_[pos_] = table_->originals[pos_];
    }
    adding_ = editing_ = false;
    changed_.clear();
}

void Recordset::Update()
{
    if (!table_)
        throw Error(QStringLiteral("The result cannot be changed: it was not opened for update."));
    if (!editing_)
        return;
    Connection& c = *table_->connection;
    const auto& row = rows_[pos_];
    Args args;
    QString sql;
    if (adding_) {
        QStringList cols, marks;
        for (int i = 0; i < columns_.size(); ++i) {
            // Fields that were not set stay out of the INSERT, which leaves their defaults to the
            // database.
            if (!changed_[std::size_t(i)])
                continue;
            cols << tsql::QuoteIdentifier(columns_[i]);
            marks << QStringLiteral("?");
            args.emplace_back(row[std::size_t(i)]);
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_->table, cols.join(u','), marks.join(u','));
    } else {
        // Optimistic locking: the row is changed only when every value still is what was read.
        QStringList sets, conds;
        const auto& original = table_->originals[pos_];
        for (int i = 0; i < columns_.size(); ++i) {
            if (changed_[std::size_t(i)]) {
                sets << tsql::QuoteIdentifier(columns_[i]) + QStringLiteral(" = ?");
                args.emplace_back(row[std::size_t(i)]);
            }
        }
        // The '?' marks are bound by position: the new values come first, then the old ones, in
        // the order the statement names them.
        for (int i = 0; i < columns_.size(); ++i) {
            const QVariant& o = original[std::size_t(i)];
            const QString col = tsql::QuoteIdentifier(columns_[i]);
            // A comparison "= NULL" is never true in SQL, so a Null as read needs its own test.
            if (db::IsNull(o)) {
                conds << col + QStringLiteral(" IS NULL");
            } else if (o.typeId() == QMetaType::QByteArray) {
                continue; // pictures are not compared; every other column is
            } else {
                conds << col + QStringLiteral(" = ?");
                args.emplace_back(o);
            }
        }
        if (sets.isEmpty()) {
            editing_ = false;
            return;
        }
        // Exactly one row, also in a table without a key whose twin rows all match what was read (the counters).
        const QString where = conds.isEmpty() ? QStringLiteral("1 = 1") : conds.join(QStringLiteral(" AND "));
        if (c.GetBackend() == Backend::Embedded)
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT MIN(rowid) FROM %1 WHERE %3)")
                      .arg(table_->table, sets.join(QStringLiteral(", ")), where);
        else
            sql = QStringLiteral("UPDATE TOP (1) %1 SET %2 WHERE %3").arg(table_->table, sets.join(QStringLiteral(", ")),
                                                                         where);
    }
    // If Execute throws, the edit stays open with its values, and the caller can repeat Update or
    // cancel.
    const int affected = c.Execute(sql, args);
    // No row matched the values as read. The local row goes back to those values, so the user's
    // edit is lost and the result must be read again to see the current ones.
    if (!adding_ && affected != 1) {
        rows_[pos_] = table_->originals[pos_];
        editing_ = false;
        changed_.clear();
        throw Error(QStringLiteral("The row was changed by another user since it was read; it was not updated."));
    }
    // The saved values become the new basis for comparison, so the same row can be edited again.
    table_->originals[pos_] = rows_[pos_];
    adding_ = editing_ = false;
    changed_.clear();
}

} // namespace db
