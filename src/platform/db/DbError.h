#pragma once
// Errors of the database layer. Engine errors are mapped to the Jet error
// numbers the callers test. DbError is a VbError, so a procedure's one
// handler (catch const VbError&) reports both kinds through ShowErrorMessage.

#include "platform/text/Value.h"

#include <QList>
#include <QString>

namespace fendle {

// Jet error numbers the layer raises.
enum JetErrNo : long {
    kJetNoCurrentRecord = 3021,     // no current record (EOF/BOF, deleted row read)
    kJetUpdateWithoutEdit = 3020,   // Update/field write without AddNew or Edit
    kJetDuplicateKey = 3022,        // unique index or primary key violated
    kJetFileNotFound = 3024,        // database file missing
    kJetReadOnly = 3027,            // recordset or database cannot be updated
    kJetDiskError = 3043,           // disk or network error
    kJetCannotOpen = 3049,          // cannot open the database (damaged)
    kJetTooFewParameters = 3061,    // unknown column name in a statement
    kJetSyntaxInExpression = 3075,  // statement the adapter or the engine cannot read
    kJetTableNotFound = 3078,       // table or query not found
    kJetRecordDeleted = 3167,       // the current row was deleted
    kJetLocked = 3218,              // locked (same process / schema lock)
    kJetItemNotFound = 3265,        // field name or index not in the collection
    kJetBusy = 3260,                // locked by another user / program
    kJetNullNotAllowed = 3314,      // required field left Null
    kJetValidation = 3317,          // CHECK constraint violated
    kJetUnrecognizedFormat = 3343,  // not a database file
    kJetObjectClosed = 3420,        // object invalid or no longer set
    kJetTypeMismatch = 3464,        // data type mismatch in criteria
    kJetGeneric = 3000,             // anything else the engine reports
};

class DbError : public VbError {
public:
    DbError(long number, const QString& description, int engineCode = 0, const QString& sql = QString());
    int engineCode() const { return engineCode_; }  // SQLite extended result code, 0 when none
    const QString& sql() const { return sql_; }

private:
    int engineCode_ = 0;
    QString sql_;
};

// The engine's error collection (DAO's DBEngine.Errors): the errors of the
// last failed operation of the layer, newest last. Every DbError raised by
// the layer replaces it; ClearDbEngineErrors empties it.
QList<ErrInfo> DbEngineErrors();
void ClearDbEngineErrors();

}  // namespace fendle
