/*
 * Holds the display texts, one row per message and one column per language, and checks at compile
 * time that the list ends where it should. EncodeRadioMessages walks the rows in order, takes a
 * single column and stops at the first empty text. A row's position therefore decides where its
 * text lands in the item, and moving or inserting a row shifts all texts after it. The column
 * order is tied to the K6580_MESSAGE_COLUMN values by which the encoder picks a language.
 */
#include "tools/k6580/k6580_radio_messages.h"

// clang-format off
constexpr K6580_RADIO_MESSAGE radioMessageTable[RADIO_MESSAGE_ROWS] = {
    //          English, French, German
    /*  0 */ {{"ERROR", "ERREUR", "FEHLER"}},
    /*  1 */ {{"SWITCH OFF RADIO", "ETEIGNEZ RADIO", "GERAET AUS"}},
    /*  2 */ {{"UNAVAILABLE", "FONCTION INDISPO", "FUNKT. UNGUELTIG"}},
    /*  3 */ {{"UNOBTAINABLE", "NUMERO INVALIDE", "NICHT ERREICHBAR"}},
    /*  4 */ {{"KEYPAD LOCKED", "TOUCHES BLOQ", "TASTEN GESPERRT"}},
    /*  5 */ {{"VOL = ", "VOL = ", "LAUT= "}},
    /*  6 */ {{"CHANNEL", "CANAL", "KANAL"}},
    /*  7 */ {{"ENTER CHANNEL", "ENTRER CANAL", "KANALEINGABE"}},
    /*  8 */ {{"PSCAN", "SCANP", "PSCAN"}},
    /*  9 */ {{" SCAN", " SCAN", " SCAN"}},
    /* 10 */ {{"  RTA", " MONO", "  UMS"}},
    /* 11 */ {{" VOTE", " VOTE", "  BEW"}},
    /* 12 */ {{"CALL", "APPEL", "RUF"}},
    /* 13 */ {{"CALL FROM", "APPEL RECU DE", "RUF VON"}},
    /* 14 */ {{"CALL DEFERRED", "APPEL TRANSFERE", "RUFRUECKSTELLUNG"}},
    /* 15 */ {{"GROUP CALL FROM", "APPEL DE GROUPE", "GRUPPENRUF VON"}},
    /* 16 */ {{"NO ACKNOWLEDGE", "PAS ACCUSE RECEP", "KEINE ANTWORT"}},
    /* 17 */ {{"STATUS UNKNOWN", "PAS D ETAT", "UNBEK. STATUS"}},
    /* 18 */ {{"RADIO DISABLED", "POSTE INTERDIT", "GERAET BLOCKIERT"}},
    /* 19 */ {{"MAKE A CALL TO", "ENVOI APPEL A", "SENDE RUF AN"}},
    /* 20 */ {{"CALLING", "APPEL EN COURS", "WIRD GERUFEN"}},
    /* 21 */ {{"IDENTIFIED", "NUMERO RECU", "IDENTIFIZIERT"}},
    /* 22 */ {{"UNKNOWN", "INCONNU", "UNBEKANNT"}},
    /* 23 */ {{"STATUS", "ETAT", "STATUS"}},
    /* 24 */ {{"ENTER STATUS", "ENTRER ETAT", "STATUSEINGABE"}},
    /* 25 */ {{"ALPHA", "ALPHANUM", "ALPHANUM."}},
    /* 26 */ {{"ENTER LABEL", "ENTRER NOM", "ALPHA-EINGABE"}},
    /* 27 */ {{"DTMF", "D.T.M.F.", "DTMF"}},
    /* 28 */ {{"ENTER NUMBER", "ENTRER NUMERO", "NUMMERNEINGABE"}},
    /* 29 */ {{"MENU", "MENU", "MENUE"}},
    /* 30 */ {{" ON", "OUI", "EIN"}},
    /* 31 */ {{"OFF", "NON", "AUS"}},
    /* 32 */ {{"   ", "   ", "   "}},
    /* 33 */ {{"SELECT GROUP", "CHOIX DU GROUPE", "GRUPPENWAHL"}},
    /* 34 */ {{"SELECT CHANNELS", "CHOIX DES CANAUX", "KANALWAHL"}},
    /* 35 */ {{"Y", "O", "J"}},
    /* 36 */ {{"P", "P", "P"}},
    /* 37 */ {{"T", "E", "T"}},
    /* 38 */ {{"N", "N", "N"}},
    /* 39 */ {{"CANT DELETE", "NE PEUT EFFACER", "NICHT LOESCHBAR"}},
    /* 40 */ {{"GROUP IS FULL", "GROUPE PLEIN", "GRUPPE VOLL"}},
    /* 41 */ {{"ENTRY ", "ENTREE", "EINTRAG "}},
    /* 42 */ {{"SELECT CHANNEL", "CHOISIR LE CANAL", "KANALWAHL"}},
    /* 43 */ {{"SELECT SIGNAL", "CHOIX DU SIGNAL", "SIGNALWAHL"}},
    /* 44 */ {{"AUXILIARY", "AUXILIAIRE", "EXTERN"}},
    /* 45 */ {{"NIGHT USE", "UTIL DE NUIT", "BELEUCHTUNG"}},
    /* 46 */ {{"DTMF AUTO TX", "DTMF AUTO TX", "DTMF AUTO"}},
    /* 47 */ {{"HANDSET MODE", "COMBINE TEL", "TELEFONMODUS"}},
    /* 48 */ {{"KEY BEEPS", "BIP TOUCHES", "TASTENPIEP"}},
    /* 49 */ {{"KEYPAD LOCK", "BLOCAGE CLAV", "TASTENSPERRE"}},
    /* 50 */ {{"TX LOW POWER", "FAIBLE PUIS.", "KLEINLEISTG."}},
    /* 51 */ {{"SET GROUP", "PROG GROUPE", "GRUPPE PROG."}},
    /* 52 */ {{"SET VOX LEVEL", "NIVEAU VOX", "VOX PEGEL"}},
    /* 53 */ {{"ECONOMY", "ECONOMISEUR", "BATT. SPAREN"}},
    /* 54 */ {{"VOX", "VOX", "VOX"}},
    /* 55 */ {{"INTERNAL MIC", "MIC INTERNE", "INT.MIKROFON"}},
    /* 56 */ {{"INT. SPEAKER", "H.P. INTERNE", "INT.LAUTSPR."}},
    /* 57 */ {{"CALL QUEUING", "MISE MEM APP", "RUFSPEICHER"}},
    /* 58 */ {{"HARD SQUELCH", "SQUELCH DUR", "RAUSCHSP."}},
    /* 59 */ {{"LOUD BEEPS  ", "BIP FORT", "PIEP LAUT"}},
    /* 60 */ {{"PROG SIGNAL.", "PROG SIGNAL", "SIGNAL. PROG"}},
    /* 61 */ {{"", "", ""}},
};
// clang-format on

namespace {

// Only the last row is empty, in every column: the copying of item 24 stops at it.
constexpr bool OnlyTheLastRowIsEmpty() {
    // Looks at each column separately, because the encoder follows one language alone: an empty
    // French text in row 10 would end the French list after ten texts while the other two went on.
    // The comparison works both ways, so a filled last row fails just as an empty earlier one
    // does. Row 32 passes, since its blanks are characters and not an empty text.
    for (int row = 0; row < RADIO_MESSAGE_ROWS; ++row)
        for (const char* text : radioMessageTable[row].text)
            if ((text[0] == '\0') != (row == RADIO_MESSAGE_ROWS - 1)) return false;
    return true;
}
// Stops the build when the rule is broken, for instance by a text added after the empty row or by
// a row count raised without texts to match. It can run during compilation because both the table
// and the function are constexpr.
static_assert(OnlyTheLastRowIsEmpty());

}  // namespace
