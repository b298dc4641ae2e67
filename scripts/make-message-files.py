#!/usr/bin/env python3
"""Writes Mervan's message file "FullMsg.txt" and index file "FullMsg_index.txt"
into data/, in Windows-1252, lines ending with CR LF and no line break after the
last line (the reader takes what follows a final break as an empty line).

Every text is given in the five interface languages, in the order of the country
codes FR, UK, DE, IT, SP; the file names them in that order, so French is
language 0. Entries with an id are menu items, captions and help topics (label,
comment and, for help topics, a help text); the others are looked up by key.
"""

import os
import sys

COUNTRIES = ("FR", "UK", "DE", "IT", "SP")
APPLICATION = "APP"

# Texts looked up by key: (key, (fr, en, de, it, es)).
KEY_TEXTS = [
    # Popups of the menus.
    ("MEN_MRV_BUILDINGS", ("B\xe2timents", "Buildings", "Geb\xe4ude", "Edifici", "Edificios")),
    ("MEN_MRV_TOOLS", ("Outils", "Tools", "Werkzeuge", "Strumenti", "Herramientas")),
    ("MEN_APP_HELP", ("Aide", "Help", "Hilfe", "Aiuto", "Ayuda")),
    ("MEN_APP_LANG", ("Langue", "Language", "Sprache", "Lingua", "Idioma")),
    ("MEN_APP_WIND", ("Fen\xeatre", "Window", "Fenster", "Finestra", "Ventana")),
    ("MEN_APP_DISP", ("Affichage", "Display", "Anzeige", "Visualizzazione", "Visualizaci\xf3n")),
    ("MEN_SFT_BEXPLORER_MOVE", ("Aller \xe0", "Go to", "Gehe zu", "Vai a", "Ir a")),
    ("MEN_APP_BUIL", ("B\xe2timent", "Building", "Geb\xe4ude", "Edificio", "Edificio")),
    ("MEN_APP_VIEW", ("Vues", "Views", "Ansichten", "Viste", "Vistas")),
    ("MEN_CNV_FILE", ("Fichier", "File", "Datei", "File", "Archivo")),
    ("MEN_CNV_VIEW", ("Voir", "View", "Ansicht", "Visualizza", "Ver")),
    ("MEN_3DV_ACTI_MODE", ("Trac\xe9", "Drawing", "Zeichnung", "Disegno", "Dibujo")),
    ("MEN_3DV_BLACK_AND_WHITE", ("Noir et blanc", "Black and white", "Schwarzwei\xdf", "Bianco e nero",
                                 "Blanco y negro")),
    ("MEN_3DV_BACK_COLOR", ("Fond", "Background", "Hintergrund", "Sfondo", "Fondo")),
    ("MEN_3DV_DRAW_MODE", ("\xc9l\xe9ments", "Elements", "Elemente", "Elementi", "Elementos")),
    # Window titles and status texts.
    ("MEN_BUI_IDLE", ("Pr\xeat", "Ready", "Bereit", "Pronto", "Listo")),
    ("MEN_EXP_TITLE", ("Explorateur", "Explorer", "Explorer", "Esploratore", "Explorador")),
    ("MIS_APP_NONAME", ("Sans nom", "Untitled", "Unbenannt", "Senza nome", "Sin nombre")),
    ("MEN_CNV_TITLE", ("Conversion de fichiers", "File conversion", "Dateikonvertierung", "Conversione di file",
                       "Conversi\xf3n de archivos")),
    ("MEN_CNV_IDLE", ("Choisissez un fichier \xe0 convertir", "Choose a file to convert",
                      "W\xe4hlen Sie eine Datei zum Konvertieren", "Scegliere un file da convertire",
                      "Elija un archivo para convertir")),
    ("MEN_APP_FILT", ("Tous les fichiers", "All files", "Alle Dateien", "Tutti i file", "Todos los archivos")),
    ("MSG_A_WINDOW_IS_ALREADY_OPEN", ("Une fen\xeatre est d\xe9j\xe0 ouverte", "A window is already open",
                                      "Ein Fenster ist bereits ge\xf6ffnet", "Una finestra \xe8 gi\xe0 aperta",
                                      "Ya hay una ventana abierta")),
    ("MSG_NO_SELECTED_FILE", ("Aucun fichier choisi", "No file selected", "Keine Datei ausgew\xe4hlt",
                              "Nessun file selezionato", "Ning\xfan archivo seleccionado")),
    ("MSG_CNV_NAME_OF_CONVERTER_FILE", ("Fichier converti", "Converted file", "Konvertierte Datei",
                                        "File convertito", "Archivo convertido")),
    ("MSG_FILE_CANT_BE_VIEWED", ("Ce fichier ne peut pas \xeatre ouvert dans Mervan",
                                 "This file cannot be opened in Mervan",
                                 "Diese Datei kann in Mervan nicht ge\xf6ffnet werden",
                                 "Questo file non pu\xf2 essere aperto in Mervan",
                                 "Este archivo no se puede abrir en Mervan")),
    # Converter-launch window: refused paths, command file, failed conversion, log.
    ("MSG_CNV_PATH_REFUSED", ("Ce chemin ne peut pas \xeatre transmis au convertisseur",
                              "This path cannot be passed to the converter",
                              "Dieser Pfad kann dem Konverter nicht \xfcbergeben werden",
                              "Questo percorso non pu\xf2 essere passato al convertitore",
                              "Esta ruta no se puede pasar al convertidor")),
    ("MSG_CNV_COMMAND_FILE_NOT_WRITTEN", ("Le fichier de commande ne peut pas \xeatre \xe9crit",
                                          "The command file cannot be written",
                                          "Die Befehlsdatei kann nicht geschrieben werden",
                                          "Il file di comando non pu\xf2 essere scritto",
                                          "El archivo de \xf3rdenes no se puede escribir")),
    ("MSG_CNV_CONVERSION_FAILED", ("La conversion a \xe9chou\xe9", "The conversion failed",
                                   "Die Konvertierung ist fehlgeschlagen", "La conversione non \xe8 riuscita",
                                   "La conversi\xf3n ha fallado")),
    ("MSG_CNV_NO_LOG", ("Aucune conversion n'a encore \xe9t\xe9 lanc\xe9e", "No conversion has run yet",
                        "Noch keine Konvertierung gelaufen", "Nessuna conversione ancora eseguita",
                        "Todav\xeda no se ha realizado ninguna conversi\xf3n")),
    ("MSG_NOT_AVAILABLE_IN_VERSION", ("Non disponible dans cette version", "Not available in this version",
                                      "In dieser Version nicht verf\xfcgbar", "Non disponibile in questa versione",
                                      "No disponible en esta versi\xf3n")),
    # Labels of the data dialogs.
    ("DAT_IDEN", ("Identification", "Identity", "Identifikation", "Identificazione", "Identificaci\xf3n")),
    ("DAT_NAME", ("Nom", "Name", "Name", "Nome", "Nombre")),
    ("DAT_NBIT", ("Nombre d'\xe9l\xe9ments identiques", "Number of identical items", "Anzahl gleicher Elemente",
                  "Numero di elementi identici", "N\xfamero de elementos id\xe9nticos")),
    ("DAT_STAT", ("\xc9tats", "States", "Zust\xe4nde", "Stati", "Estados")),
    ("DAT_STON", ("Actif", "On", "Ein", "Attivo", "Activo")),
    ("DAT_STOF", ("Inactif", "Off", "Aus", "Inattivo", "Inactivo")),
    ("DAT_SRON", ("Second \xe9tat actif", "Second state on", "Zweiter Zustand ein", "Secondo stato attivo",
                  "Segundo estado activo")),
    ("DAT_SROF", ("Second \xe9tat inactif", "Second state off", "Zweiter Zustand aus", "Secondo stato inattivo",
                  "Segundo estado inactivo")),
    ("DAT_INIT", ("Valeurs initiales", "Initial values", "Anfangswerte", "Valori iniziali", "Valores iniciales")),
    ("DAT_ORIE", ("Orientation", "Orientation", "Ausrichtung", "Orientamento", "Orientaci\xf3n")),
    ("DAT_AZIM", ("Azimut", "Azimuth", "Azimut", "Azimut", "Acimut")),
    ("DAT_INCL", ("Inclinaison", "Slope", "Neigung", "Inclinazione", "Inclinaci\xf3n")),
    ("DAT_CEIL", ("Plafond", "Ceiling", "Decke", "Soffitto", "Techo")),
    ("DAT_VERT", ("Vertical", "Vertical", "Senkrecht", "Verticale", "Vertical")),
    ("DAT_FLOO", ("Plancher", "Floor", "Boden", "Pavimento", "Suelo")),
    ("DAT_OTHE", ("Autre", "Other", "Andere", "Altro", "Otro")),
    ("DAT_NREL", ("Volumes adjacents", "Adjacent volumes", "Angrenzende Volumen", "Volumi adiacenti",
                  "Vol\xfamenes adyacentes")),
    ("DAT_VOL1", ("Volume 1", "Volume 1", "Volumen 1", "Volume 1", "Volumen 1")),
    ("DAT_VOL2", ("Volume 2", "Volume 2", "Volumen 2", "Volume 2", "Volumen 2")),
    ("DAT_NXEX", ("Ext\xe9rieur", "Exterior", "Au\xdfen", "Esterno", "Exterior")),
    ("DAT_NXNH", ("Ext\xe9rieur sans flux solaire", "Exterior without solar flux", "Au\xdfen ohne Sonnenstrahlung",
                  "Esterno senza flusso solare", "Exterior sin flujo solar")),
    ("DAT_NXNF", ("Ext\xe9rieur sans flux", "Exterior without flux", "Au\xdfen ohne W\xe4rmestrom",
                  "Esterno senza flusso", "Exterior sin flujo")),
    ("DAT_NOTE", ("Autre condition", "Other condition", "Andere Bedingung", "Altra condizione", "Otra condici\xf3n")),
    ("DAT_NXSO", ("Contact avec le sol", "Near soil", "Erdreich", "A contatto con il terreno",
                  "En contacto con el suelo")),
    ("DAT_NXMI", ("Miroir", "Mirror", "Spiegel", "Specchio", "Espejo")),
    ("DAT_MISC", ("Divers", "Miscellaneous", "Verschiedenes", "Varie", "Varios")),
    ("DAT_RESI", ("R\xe9sistance thermique", "Thermal resistance", "W\xe4rmedurchlasswiderstand",
                  "Resistenza termica", "Resistencia t\xe9rmica")),
    ("DAT_PCLR", ("Couleur", "Colour", "Farbe", "Colore", "Color")),
    ("DAT_NBMA", ("Nombre de mat\xe9riaux", "Number of materials", "Anzahl der Materialien", "Numero di materiali",
                  "N\xfamero de materiales")),
    ("KPR1", ("Coefficient K1", "Coefficient K1", "Koeffizient K1", "Coefficiente K1", "Coeficiente K1")),
    ("DAT_HCAV", ("Hauteur de cavit\xe9", "Cavity height", "Hohlraumh\xf6he", "Altezza dell'intercapedine",
                  "Altura de la c\xe1mara")),
    ("DAT_DIME", ("Dimensions", "Dimensions", "Abmessungen", "Dimensioni", "Dimensiones")),
    ("DAT_XWID", ("Largeur", "Width", "Breite", "Larghezza", "Anchura")),
    ("DAT_XHEI", ("Hauteur", "Height", "H\xf6he", "Altezza", "Altura")),
    ("DAT_XLEN", ("Longueur", "Length", "L\xe4nge", "Lunghezza", "Longitud")),
    ("DAT_XDEP", ("Profondeur", "Depth", "Tiefe", "Profondit\xe0", "Profundidad")),
    ("DAT_XPOX", ("Position X", "Position X", "Position X", "Posizione X", "Posici\xf3n X")),
    ("DAT_XPOY", ("Position Y", "Position Y", "Position Y", "Posizione Y", "Posici\xf3n Y")),
    ("DAT_XPOZ", ("Position Z", "Position Z", "Position Z", "Posizione Z", "Posici\xf3n Z")),
    ("DAT_BLND", ("Protection solaire", "Solar protection", "Sonnenschutz", "Protezione solare",
                  "Protecci\xf3n solar")),
    ("DAT_TYPE", ("Mode de puissance", "Power mode", "Leistungsmodus", "Modalit\xe0 di potenza", "Modo de potencia")),
    ("DAT_ACTI", ("Activit\xe9", "Activity", "Aktivit\xe4t", "Attivit\xe0", "Actividad")),
    ("DAT_POWE", ("Puissance", "Power", "Leistung", "Potenza", "Potencia")),
    ("DAT_PREP", ("Consigne", "Set point", "Sollwert", "Valore di consegna", "Consigna")),
    ("DAT_PLAT", ("Part latente", "Latent part", "Latenter Anteil", "Quota latente", "Parte latente")),
    ("DAT_PSWR", ("Part rayonn\xe9e en courtes longueurs d'onde", "Short-wave radiative part",
                  "Kurzwelliger Strahlungsanteil", "Quota radiativa a onda corta", "Parte radiativa de onda corta")),
    ("DAT_PLWR", ("Part rayonn\xe9e en grandes longueurs d'onde", "Long-wave radiative part",
                  "Langwelliger Strahlungsanteil", "Quota radiativa a onda lunga", "Parte radiativa de onda larga")),
    ("DAT_PCON", ("Part convective", "Convective part", "Konvektiver Anteil", "Quota convettiva",
                  "Parte convectiva")),
    ("DAT_ENRJ", ("\xc9nergie", "Energy", "Energie", "Energia", "Energ\xeda")),
    ("DAT_EFFI", ("Rendement", "Efficiency", "Wirkungsgrad", "Rendimento", "Rendimiento")),
    # Main window: status text of the windows still to come, question before leaving.
    ("MSG_WINDOW_NOT_BUILT_YET", ("Cette fen\xeatre n'est pas encore construite", "This window is not built yet",
                                  "Dieses Fenster ist noch nicht gebaut", "Questa finestra non \xe8 ancora costruita",
                                  "Esta ventana a\xfan no est\xe1 construida")),
    ("MSG_LEAVE_WITHOUT_SAVING", ("Un b\xe2timent est modifi\xe9. Quitter sans enregistrer ?",
                                  "A building is modified. Leave without saving?",
                                  "Ein Geb\xe4ude ist ge\xe4ndert. Ohne Speichern beenden?",
                                  "Un edificio \xe8 modificato. Uscire senza salvare?",
                                  "Un edificio est\xe1 modificado. \xbfSalir sin guardar?")),
    # Form dialog.
    ("MSG_FORM_VALUE_REFUSED", ("Valeur refus\xe9e, corrigez-la ou annulez :",
                                "Value refused, correct it or cancel:",
                                "Wert abgelehnt, korrigieren Sie ihn oder brechen Sie ab:",
                                "Valore rifiutato, correggerlo o annullare:",
                                "Valor rechazado, corr\xedjalo o cancele:")),
    # Wall dynamic-calculation tool and its heat-flux chart dialog.
    ("MEN_WLT_LEVEL", ("Niveau d'utilisation", "Usage level", "Benutzungsstufe", "Livello d'uso", "Nivel de uso")),
    ("MSG_WLT_ABNORMAL_STOP", ("Calcul stopp\xe9 car devenu anormal\\n(pas en temps admissible trop petit)",
                               "Calculation stopped as it became abnormal\\n(admissible time step too small)",
                               "Berechnung angehalten, da sie anormal wurde\\n(zul\xe4ssiger Zeitschritt zu klein)",
                               "Calcolo interrotto perch\xe9 divenuto anomalo\\n(passo temporale ammissibile "
                               "troppo piccolo)",
                               "C\xe1lculo detenido por volverse anormal\\n(paso de tiempo admisible demasiado "
                               "peque\xf1o)")),
    ("MSG_WLT_WALL_WITHOUT_ELEMENTS", ("La paroi n'a aucune couche d'au moins 0,01 mm",
                                       "The wall has no layer of at least 0.01 mm",
                                       "Die Wand hat keine Schicht von mindestens 0,01 mm",
                                       "La parete non ha alcuno strato di almeno 0,01 mm",
                                       "El muro no tiene ninguna capa de al menos 0,01 mm")),
    ("MSG_WLT_INVALID_LAYER", ("Une couche a une conductivit\xe9, une masse volumique ou une capacit\xe9 nulle",
                               "A layer has a zero conductivity, density or heat capacity",
                               "Eine Schicht hat eine Leitf\xe4higkeit, Dichte oder W\xe4rmekapazit\xe4t von null",
                               "Uno strato ha conduttivit\xe0, densit\xe0 o capacit\xe0 termica nulla",
                               "Una capa tiene conductividad, densidad o capacidad t\xe9rmica nula")),
    ("xAffichage", ("Affichage", "Display", "Anzeige", "Visualizzazione", "Visualizaci\xf3n")),
    ("xEdition", ("Edition", "Edit", "Bearbeiten", "Modifica", "Edici\xf3n")),
    ("xFen\xeatre", ("Fen\xeatre", "Window", "Fenster", "Finestra", "Ventana")),
    # Building window: dropping unsaved changes, a file that could not be written.
    ("MSG_BUI_DISCARD_CHANGES", ("Le b\xe2timent est modifi\xe9. Abandonner les modifications ?",
                                 "The building is modified. Discard the changes?",
                                 "Das Geb\xe4ude ist ge\xe4ndert. \xc4nderungen verwerfen?",
                                 "L'edificio \xe8 modificato. Abbandonare le modifiche?",
                                 "El edificio est\xe1 modificado. \xbfDescartar los cambios?")),
    ("MSG_BUI_FILE_NOT_SAVED", ("Le fichier du b\xe2timent n'a pas pu \xeatre enregistr\xe9",
                                "The building file could not be saved",
                                "Die Geb\xe4udedatei konnte nicht gespeichert werden",
                                "Il file dell'edificio non \xe8 stato salvato",
                                "No se ha podido guardar el archivo del edificio")),
]

LANGUAGE_NAMES = ("Fran\xe7ais", "English", "Deutsch", "Italiano", "Espa\xf1ol")


def same(text):
    return (text,) * 5


# Texts looked up by id: (key, id, shortcut letter or "", labels, help texts or None).
# The comment (tooltip and status text) of an entry is its label.
ID_TEXTS = [
    # Main window.
    ("MEN_MRV_NEW_BUILDING", 15101, "", ("Nouveau b\xe2timent", "New building", "Neues Geb\xe4ude", "Nuovo edificio",
                                         "Nuevo edificio"), None),
    ("MEN_APP_EXIT", 122, "", ("Quitter", "Exit", "Beenden", "Esci", "Salir"), None),
    ("MEN_MRV_CONVERTER", 15105, "", ("Conversion de fichiers", "File conversion", "Dateikonvertierung",
                                      "Conversione di file", "Conversi\xf3n de archivos"), None),
    ("MEN_APP_ABOUT", 15502, "", ("\xc0 propos de Mervan", "About Mervan", "\xdcber Mervan",
                                  "Informazioni su Mervan", "Acerca de Mervan"), None),
    ("MEN_HLP_MAIN_USE", 21101, "", ("Utilisation de Mervan", "Using Mervan", "Mervan verwenden", "Uso di Mervan",
                                     "Uso de Mervan"),
     ("Mervan pr\xe9pare des fichiers de b\xe2timent pour Dorvex.\\nLe menu B\xe2timents ouvre une fen\xeatre de "
      "b\xe2timent, le menu Outils la conversion de fichiers.",
      "Mervan prepares building files for Dorvex.\\nThe Buildings menu opens a building window, the Tools menu "
      "the file conversion.",
      "Mervan bereitet Geb\xe4udedateien f\xfcr Dorvex vor.\\nDas Men\xfc Geb\xe4ude \xf6ffnet ein "
      "Geb\xe4udefenster, das Men\xfc Werkzeuge die Dateikonvertierung.",
      "Mervan prepara i file di edificio per Dorvex.\\nIl menu Edifici apre una finestra di edificio, il menu "
      "Strumenti la conversione di file.",
      "Mervan prepara archivos de edificio para Dorvex.\\nEl men\xfa Edificios abre una ventana de edificio, el "
      "men\xfa Herramientas la conversi\xf3n de archivos.")),
    ("MEN_HLP_MAIN_FILES", 21102, "", ("Fichiers de b\xe2timent", "Building files", "Geb\xe4udedateien",
                                       "File di edificio", "Archivos de edificio"),
     ("Un b\xe2timent est lu et \xe9crit dans un fichier de donn\xe9es Dorvex (extensions mrv et dvx).",
      "A building is read from and written to a Dorvex data file (extensions mrv and dvx).",
      "Ein Geb\xe4ude wird aus einer Dorvex-Datendatei gelesen und in sie geschrieben (Endungen mrv und dvx).",
      "Un edificio viene letto e scritto in un file di dati Dorvex (estensioni mrv e dvx).",
      "Un edificio se lee y se escribe en un archivo de datos Dorvex (extensiones mrv y dvx).")),
    ("MEN_HLP_MAIN_CONVERSION", 21103, "", ("Conversion de fichiers", "File conversion", "Dateikonvertierung",
                                            "Conversione di file", "Conversi\xf3n de archivos"),
     ("La conversion lance Tessiv sur le fichier choisi et \xe9crit le fichier converti \xe0 c\xf4t\xe9 de "
      "lui.",
      "The conversion runs Tessiv on the chosen file and writes the converted file beside it.",
      "Die Konvertierung startet Tessiv f\xfcr die gew\xe4hlte Datei und schreibt die konvertierte Datei daneben.",
      "La conversione avvia Tessiv sul file scelto e scrive il file convertito accanto ad esso.",
      "La conversi\xf3n ejecuta Tessiv sobre el archivo elegido y escribe el archivo convertido a su lado.")),
    ("MEN_LNG_FRENCH", 11301, "", same(LANGUAGE_NAMES[0]), None),
    ("MEN_LNG_ENGLISH", 11302, "", same(LANGUAGE_NAMES[1]), None),
    ("MEN_LNG_GERMAN", 11303, "", same(LANGUAGE_NAMES[2]), None),
    ("MEN_LNG_ITALIAN", 11304, "", same(LANGUAGE_NAMES[3]), None),
    ("MEN_LNG_SPANISH", 11305, "", same(LANGUAGE_NAMES[4]), None),
    # Message popup and variable labels.
    ("MEN_POP_CLOSE", 19500, "", same("OK"), None),
    ("DAT_LIB_CONDUCTIVITY", 3502, "", ("Conductivit\xe9", "Conductivity", "W\xe4rmeleitf\xe4higkeit",
                                        "Conducibilit\xe0", "Conductividad"), None),
    ("DAT_LIB_CAPACITY", 3503, "", ("Capacit\xe9 calorifique", "Heat capacity", "W\xe4rmekapazit\xe4t",
                                    "Capacit\xe0 termica", "Capacidad calor\xedfica"), None),
    ("DAT_LIB_DENSITY", 3504, "", ("Masse volumique", "Density", "Dichte", "Densit\xe0", "Densidad"), None),
    # Form dialog buttons.
    ("MEN_FRM_CANCEL", 19502, "", ("Annuler", "Cancel", "Abbrechen", "Annulla", "Cancelar"), None),
    ("MEN_FRM_HELP", 19503, "", ("Aide", "Help", "Hilfe", "Aiuto", "Ayuda"), None),
    # Explorer window menu.
    ("MEN_WIN_CLOSE", 10101, "", ("Fermer la fen\xeatre", "Close window", "Fenster schlie\xdfen", "Chiudi finestra",
                                  "Cerrar ventana"), None),
    ("MEN_DSP_SMALL_ICONS", 10151, "", ("Petites ic\xf4nes", "Small icons", "Kleine Symbole", "Icone piccole",
                                        "Iconos peque\xf1os"), None),
    ("MEN_DSP_LARGE_ICONS", 10152, "", ("Grandes ic\xf4nes", "Large icons", "Gro\xdfe Symbole", "Icone grandi",
                                        "Iconos grandes"), None),
    ("MEN_DSP_REPORT", 10153, "", ("D\xe9tails", "Details", "Details", "Dettagli", "Detalles"), None),
    ("MEN_DSP_LIST", 10154, "", ("Liste", "List", "Liste", "Elenco", "Lista"), None),
    ("MEN_DSP_EDIT_CELLS", 10155, "", ("Modifier les cellules", "Edit cells", "Zellen bearbeiten", "Modifica celle",
                                       "Editar celdas"), None),
    ("MEN_MOV_TOP", 11141, "", ("D\xe9but", "Top", "Anfang", "Inizio", "Inicio"), None),
    ("MEN_MOV_UP", 11142, "", ("Niveau sup\xe9rieur", "Up one level", "Eine Ebene h\xf6her", "Livello superiore",
                               "Subir un nivel"), None),
    ("MEN_MOV_STUDY", 11143, "", ("\xc9tude", "Study", "Studie", "Studio", "Estudio"), None),
    ("MEN_MOV_LIBRARIES", 11147, "", ("Biblioth\xe8ques", "Libraries", "Bibliotheken", "Librerie", "Bibliotecas"),
     None),
    ("MEN_MOV_SITE", 11144, "", ("Site", "Site", "Standort", "Sito", "Emplazamiento"), None),
    ("MEN_MOV_BUILDING", 11145, "", ("B\xe2timent", "Building", "Geb\xe4ude", "Edificio", "Edificio"), None),
    ("MEN_MOV_VARIABLES", 11146, "", ("Variables", "Variables", "Variablen", "Variabili", "Variables"), None),
    ("MEN_HLP_EXPLORER", 21401, "", ("Aide de l'explorateur", "Explorer help", "Explorer-Hilfe",
                                     "Guida dell'esploratore", "Ayuda del explorador"),
     ("L'arbre montre les objets du b\xe2timent, la liste le contenu du groupe ouvert.\\nUn double clic droit "
      "sur une ligne ouvre ses donn\xe9es.",
      "The tree shows the building's objects, the list the content of the open group.\\nA right double click on "
      "a row opens its data.",
      "Der Baum zeigt die Objekte des Geb\xe4udes, die Liste den Inhalt der ge\xf6ffneten Gruppe.\\nEin rechter "
      "Doppelklick auf eine Zeile \xf6ffnet ihre Daten.",
      "L'albero mostra gli oggetti dell'edificio, l'elenco il contenuto del gruppo aperto.\\nUn doppio clic "
      "destro su una riga ne apre i dati.",
      "El \xe1rbol muestra los objetos del edificio, la lista el contenido del grupo abierto.\\nUn doble clic "
      "derecho en una fila abre sus datos.")),
    # Explorer tools.
    ("MEN_TOL_BUILDING_MATERIAL", 2001, "", ("Mat\xe9riau de construction", "Building material", "Baustoff",
                                             "Materiale da costruzione", "Material de construcci\xf3n"), None),
    ("MEN_TOL_GLAZING", 2002, "", ("Vitrage", "Glazing", "Verglasung", "Vetro", "Acristalamiento"), None),
    ("MEN_TOL_GAS", 2003, "", ("Gaz", "Gas", "Gas", "Gas", "Gas"), None),
    ("MEN_TOL_LIQUID", 2004, "", ("Liquide", "Liquid", "Fl\xfcssigkeit", "Liquido", "L\xedquido"), None),
    ("MEN_TOL_COATING", 2005, "", ("Rev\xeatement", "Coating", "Beschichtung", "Rivestimento", "Revestimiento"),
     None),
    ("MEN_TOL_ZONE", 2007, "", ("Zone", "Zone", "Zone", "Zona", "Zona"), None),
    ("MEN_TOL_AIR_VOLUME", 2008, "", ("Volume d'air", "Air volume", "Luftvolumen", "Volume d'aria",
                                      "Volumen de aire"), None),
    ("MEN_TOL_WALL", 2009, "", ("Paroi", "Wall", "Wand", "Parete", "Muro"), None),
    ("MEN_TOL_WINDOW", 2010, "", ("Fen\xeatre", "Window", "Fenster", "Finestra", "Ventana"), None),
    ("MEN_TOL_TEMPERATURE_REGULATOR", 2011, "", ("R\xe9gulateur de temp\xe9rature", "Temperature regulator",
                                                 "Temperaturregler", "Regolatore di temperatura",
                                                 "Regulador de temperatura"), None),
    ("MEN_TOL_HUMIDITY_REGULATOR", 2012, "", ("R\xe9gulateur d'humidit\xe9", "Humidity regulator", "Feuchteregler",
                                              "Regolatore di umidit\xe0", "Regulador de humedad"), None),
    ("MEN_TOL_VENTILATION", 2013, "", ("Ventilation", "Ventilation", "L\xfcftung", "Ventilazione",
                                       "Ventilaci\xf3n"), None),
    ("MEN_TOL_POWER_REGULATOR", 2014, "", ("R\xe9gulateur de puissance", "Power regulator", "Leistungsregler",
                                           "Regolatore di potenza", "Regulador de potencia"), None),
    ("MEN_TOL_OCCUPANTS", 2015, "", ("Occupants", "Occupants", "Personen", "Occupanti", "Ocupantes"), None),
    ("MEN_TOL_LIGHTING", 2016, "", ("\xc9clairage", "Lighting", "Beleuchtung", "Illuminazione", "Iluminaci\xf3n"),
     None),
    ("MEN_TOL_EQUIPMENT", 2017, "", ("\xc9quipement", "Equipment", "Ger\xe4t", "Apparecchiatura", "Equipo"), None),
    ("MEN_TOL_TEMPERATURE", 2018, "", ("Temp\xe9rature", "Temperature", "Temperatur", "Temperatura",
                                       "Temperatura"), None),
    ("MEN_TOL_POWER", 2019, "", ("Puissance", "Power", "Leistung", "Potenza", "Potencia"), None),
    ("MEN_TOL_ACTIVITY", 2020, "", ("Profil d'activit\xe9", "Activity profile", "Aktivit\xe4tsprofil",
                                    "Profilo di attivit\xe0", "Perfil de actividad"), None),
    ("MEN_TOL_ANGLE", 2021, "", ("Angle", "Angle", "Winkel", "Angolo", "\xc1ngulo"), None),
    ("MEN_TOL_PERCENTAGE", 2022, "", ("Pourcentage", "Percentage", "Prozentsatz", "Percentuale", "Porcentaje"),
     None),
    ("MEN_TOL_AIR_CHANGE", 2023, "", ("Renouvellement d'air", "Air change", "Luftwechsel", "Ricambio d'aria",
                                      "Renovaci\xf3n de aire"), None),
    ("MEN_TOL_THERMAL_COEFFICIENT", 2024, "", ("Coefficient thermique", "Thermal coefficient", "W\xe4rmekoeffizient",
                                               "Coefficiente termico", "Coeficiente t\xe9rmico"), None),
    # Building window.
    ("MEN_FIL_NEW", 11101, "N", ("Nouveau", "New", "Neu", "Nuovo", "Nuevo"), None),
    ("MEN_FIL_OPEN", 11102, "O", ("Ouvrir...", "Open...", "\xd6ffnen...", "Apri...", "Abrir..."), None),
    ("MEN_FIL_SAVE", 11103, "S", ("Enregistrer", "Save", "Speichern", "Salva", "Guardar"), None),
    ("MEN_FIL_SAVE_AS", 11104, "", ("Enregistrer sous...", "Save as...", "Speichern unter...", "Salva con nome...",
                                    "Guardar como..."), None),
    ("MEN_FIL_CLOSE", 11105, "", ("Fermer", "Close", "Schlie\xdfen", "Chiudi", "Cerrar"), None),
    ("MEN_VIE_EXPLORER", 10111, "", ("Explorateur", "Explorer", "Explorer", "Esploratore", "Explorador"), None),
    ("MEN_VIE_3D", 10112, "", ("Vue 3D", "3D view", "3D-Ansicht", "Vista 3D", "Vista 3D"), None),
    ("MEN_VIE_INFORMATION", 227, "", ("Informations", "Information", "Informationen", "Informazioni",
                                      "Informaci\xf3n"), None),
    ("MEN_HLP_BUILDING_WINDOW", 21301, "", ("Fen\xeatre de b\xe2timent", "Building window", "Geb\xe4udefenster",
                                            "Finestra di edificio", "Ventana de edificio"),
     ("La fen\xeatre de b\xe2timent ouvre, enregistre et montre un fichier de b\xe2timent.",
      "The building window opens, saves and shows a building file.",
      "Das Geb\xe4udefenster \xf6ffnet, speichert und zeigt eine Geb\xe4udedatei.",
      "La finestra di edificio apre, salva e mostra un file di edificio.",
      "La ventana de edificio abre, guarda y muestra un archivo de edificio.")),
    ("MEN_HLP_BUILDING_DATA", 21302, "", ("Donn\xe9es du b\xe2timent", "Building data", "Geb\xe4udedaten",
                                          "Dati dell'edificio", "Datos del edificio"),
     ("Les donn\xe9es d'un objet se modifient dans sa fen\xeatre de donn\xe9es, ouverte depuis l'explorateur.",
      "An object's data are edited in its data window, opened from the explorer.",
      "Die Daten eines Objekts werden in seinem Datenfenster bearbeitet, das aus dem Explorer ge\xf6ffnet wird.",
      "I dati di un oggetto si modificano nella sua finestra di dati, aperta dall'esploratore.",
      "Los datos de un objeto se editan en su ventana de datos, abierta desde el explorador.")),
    ("MEN_DAT_MATERIAL_FORM", 25101, "", ("Propri\xe9t\xe9s du mat\xe9riau", "Material properties",
                                          "Materialeigenschaften", "Propriet\xe0 del materiale",
                                          "Propiedades del material"), None),
    ("MEN_HLP_MATERIAL_FORM", 25102, "", ("Propri\xe9t\xe9s du mat\xe9riau", "Material properties",
                                          "Materialeigenschaften", "Propriet\xe0 del materiale",
                                          "Propiedades del material"),
     ("Conductivit\xe9 en W/m.K, capacit\xe9 calorifique en J/kg.K, masse volumique en kg/m3.",
      "Conductivity in W/m.K, heat capacity in J/kg.K, density in kg/m3.",
      "W\xe4rmeleitf\xe4higkeit in W/m.K, W\xe4rmekapazit\xe4t in J/kg.K, Dichte in kg/m3.",
      "Conducibilit\xe0 in W/m.K, capacit\xe0 termica in J/kg.K, densit\xe0 in kg/m3.",
      "Conductividad en W/m.K, capacidad calor\xedfica en J/kg.K, densidad en kg/m3.")),
    # Converter-launch window.
    ("MEN_CNV_CLEAR", 16101, "", ("Oublier les fichiers", "Clear the files", "Dateien zur\xfccksetzen",
                                  "Azzera i file", "Olvidar los archivos"), None),
    ("MEN_CNV_CHOOSE_INPUT", 16102, "", ("Choisir le fichier d'entr\xe9e...", "Choose the input file...",
                                         "Eingabedatei w\xe4hlen...", "Scegli il file di ingresso...",
                                         "Elegir el archivo de entrada..."), None),
    ("MEN_CNV_OPEN_OUTPUT", 16103, "", ("Ouvrir le fichier converti", "Open the converted file",
                                        "Konvertierte Datei \xf6ffnen", "Apri il file convertito",
                                        "Abrir el archivo convertido"), None),
    ("MEN_CNV_INPUT_3D", 16105, "", ("Fichier d'entr\xe9e en 3D", "Input file in 3D", "Eingabedatei in 3D",
                                     "File di ingresso in 3D", "Archivo de entrada en 3D"), None),
    ("MEN_CNV_OUTPUT_3D", 16106, "", ("Fichier converti en 3D", "Converted file in 3D", "Konvertierte Datei in 3D",
                                      "File convertito in 3D", "Archivo convertido en 3D"), None),
    ("MEN_CNV_SHOW_LOG", 16107, "", ("Journal de la conversion", "Conversion log", "Konvertierungsprotokoll",
                                     "Registro della conversione", "Registro de la conversi\xf3n"), None),
    ("MEN_CNV_INPUT_LABEL", 1840, "", ("Fichier d'entr\xe9e :", "Input file:", "Eingabedatei:", "File di ingresso:",
                                       "Archivo de entrada:"), None),
    ("MEN_HLP_CNV_CODES", 21201, "", ("Conversions", "Conversions", "Konvertierungen", "Conversioni",
                                      "Conversiones"),
     ("Chaque bouton lance une conversion du fichier d'entr\xe9e : NBDM, Zolt ou NFMT vers Dorvex, Dorvex vers "
      "NBDM, Zolt vers NBDM.",
      "Each button runs one conversion of the input file: NBDM, Zolt or NFMT to Dorvex, Dorvex to NBDM, Zolt "
      "to NBDM.",
      "Jede Schaltfl\xe4che startet eine Konvertierung der Eingabedatei: NBDM, Zolt oder NFMT nach Dorvex, Dorvex "
      "nach NBDM, Zolt nach NBDM.",
      "Ogni pulsante avvia una conversione del file di ingresso: NBDM, Zolt o NFMT verso Dorvex, Dorvex verso "
      "NBDM, Zolt verso NBDM.",
      "Cada bot\xf3n ejecuta una conversi\xf3n del archivo de entrada: NBDM, Zolt o NFMT a Dorvex, Dorvex a NBDM, "
      "Zolt a NBDM.")),
    ("MEN_HLP_CNV_FILES", 21202, "", ("Fichiers produits", "Files produced", "Erzeugte Dateien", "File prodotti",
                                      "Archivos producidos"),
     ("Le fichier converti et le fichier de commande de Tessiv sont \xe9crits dans le dossier du fichier "
      "d'entr\xe9e.",
      "The converted file and Tessiv's command file are written in the input file's folder.",
      "Die konvertierte Datei und die Befehlsdatei von Tessiv werden im Ordner der Eingabedatei geschrieben.",
      "Il file convertito e il file di comando di Tessiv sono scritti nella cartella del file di ingresso.",
      "El archivo convertido y el archivo de \xf3rdenes de Tessiv se escriben en la carpeta del archivo de "
      "entrada.")),
    ("MEN_HLP_CNV_VIEW", 21203, "", ("Vues 3D", "3D views", "3D-Ansichten", "Viste 3D", "Vistas 3D"),
     ("Les fichiers NBDM, Zolt et Mervan se montrent en 3D depuis le menu Voir.",
      "NBDM, Zolt and Mervan files are shown in 3D from the View menu.",
      "NBDM-, Zolt- und Mervan-Dateien werden \xfcber das Men\xfc Ansicht in 3D gezeigt.",
      "I file NBDM, Zolt e Mervan si mostrano in 3D dal menu Visualizza.",
      "Los archivos NBDM, Zolt y Mervan se muestran en 3D desde el men\xfa Ver.")),
    # Data dialogs.
    ("MEN_DLG_SAVE_CLOSE", 10102, "", ("Enregistrer et fermer", "Save and close", "Speichern und schlie\xdfen",
                                       "Salva e chiudi", "Guardar y cerrar"), None),
    ("MEN_DLG_CLOSE", 10103, "", ("Fermer sans enregistrer", "Close without saving", "Schlie\xdfen ohne Speichern",
                                  "Chiudi senza salvare", "Cerrar sin guardar"), None),
    ("MEN_DLG_SURFACE", 23331, "", ("Objet de b\xe2timent", "Building object", "Geb\xe4udeobjekt",
                                    "Oggetto dell'edificio", "Objeto del edificio"), None),
    ("MEN_DLG_EQUIPMENT", 24331, "", ("\xc9quipement", "Equipment", "Ger\xe4t", "Apparecchiatura", "Equipo"), None),
    # 3D viewer.
    ("MEN_3DV_OUTLINES", 22312, "", ("Contours", "Outlines", "Umrisse", "Contorni", "Contornos"), None),
    ("MEN_3DV_FILLED", 22313, "", ("Faces pleines", "Filled faces", "Gef\xfcllte Fl\xe4chen", "Facce piene",
                                   "Caras llenas"), None),
    ("MEN_3DV_TOGGLE_BLACK_AND_WHITE", 22350, "", ("Noir et blanc", "Black and white", "Schwarzwei\xdf",
                                                   "Bianco e nero", "Blanco y negro"), None),
    ("MEN_3DV_BLACK", 22351, "", ("Fond noir", "Black background", "Schwarzer Hintergrund", "Sfondo nero",
                                  "Fondo negro"), None),
    ("MEN_3DV_WHITE", 22352, "", ("Fond blanc", "White background", "Wei\xdfer Hintergrund", "Sfondo bianco",
                                  "Fondo blanco"), None),
    ("MEN_3DV_GREY", 22353, "", ("Fond gris clair", "Light grey background", "Hellgrauer Hintergrund",
                                 "Sfondo grigio chiaro", "Fondo gris claro"), None),
    ("MEN_3DV_OUTER_SLABS", 22321, "", ("Planchers ext\xe9rieurs", "Exterior slabs", "Au\xdfendecken",
                                        "Solai esterni", "Forjados exteriores"), None),
    ("MEN_3DV_INNER_SLABS", 22322, "", ("Planchers int\xe9rieurs", "Interior slabs", "Innendecken", "Solai interni",
                                        "Forjados interiores"), None),
    ("MEN_3DV_OUTER_WALLS", 22323, "", ("Murs ext\xe9rieurs", "Exterior walls", "Au\xdfenw\xe4nde",
                                        "Pareti esterne", "Muros exteriores"), None),
    ("MEN_3DV_INNER_WALLS", 22324, "", ("Murs int\xe9rieurs", "Interior walls", "Innenw\xe4nde", "Pareti interne",
                                        "Muros interiores"), None),
    ("MEN_3DV_OUTER_DOORS", 22325, "", ("Portes ext\xe9rieures", "Exterior doors", "Au\xdfent\xfcren",
                                        "Porte esterne", "Puertas exteriores"), None),
    ("MEN_3DV_INNER_DOORS", 22326, "", ("Portes int\xe9rieures", "Interior doors", "Innent\xfcren", "Porte interne",
                                        "Puertas interiores"), None),
    ("MEN_3DV_WINDOWS", 22327, "", ("Fen\xeatres", "Windows", "Fenster", "Finestre", "Ventanas"), None),
    # Heat-flux chart and wall calculation tool.
    ("MEN_CHT_CLOSE", 11205, "", ("Fermer le graphique", "Close the chart", "Diagramm schlie\xdfen",
                                  "Chiudi il grafico", "Cerrar el gr\xe1fico"), None),
    ("MEN_WLT_NEW", 12101, "", ("Nouveau", "New", "Neu", "Nuovo", "Nuevo"), None),
    ("MEN_WLT_OPEN", 12102, "", ("Ouvrir...", "Open...", "\xd6ffnen...", "Apri...", "Abrir..."), None),
    ("MEN_WLT_LEVEL_BASIC", 12105, "", ("Niveau simple", "Basic level", "Einfache Stufe", "Livello semplice",
                                        "Nivel b\xe1sico"), None),
    ("MEN_WLT_LEVEL_MEDIUM", 12106, "", ("Niveau interm\xe9diaire", "Intermediate level", "Mittlere Stufe",
                                         "Livello intermedio", "Nivel intermedio"), None),
    ("MEN_WLT_LEVEL_STANDARD", 12107, "", ("Niveau standard", "Standard level", "Standardstufe",
                                           "Livello standard", "Nivel est\xe1ndar"), None),
    ("MEN_WLT_LEVEL_EXPERT", 12108, "", ("Niveau expert", "Expert level", "Expertenstufe", "Livello esperto",
                                         "Nivel experto"), None),
    ("MEN_WLT_FRENCH", 12113, "", same(LANGUAGE_NAMES[0]), None),
    ("MEN_WLT_ENGLISH", 12114, "", same(LANGUAGE_NAMES[1]), None),
    ("MEN_WLT_GERMAN", 12115, "", same(LANGUAGE_NAMES[2]), None),
    ("MEN_WLT_CLOSE", 12134, "", ("Fermer", "Close", "Schlie\xdfen", "Chiudi", "Cerrar"), None),
    ("MEN_WLT_MATERIALS", 12301, "", ("Table des mat\xe9riaux", "Materials table", "Materialtabelle",
                                      "Tabella dei materiali", "Tabla de materiales"), None),
    # Table editing dialogs (material list): the commands of their menus.
    ("MEN_TBL_CANCEL", 32775, "", ("Annuler", "Cancel", "Abbrechen", "Annulla", "Cancelar"), None),
    ("MEN_TBL_OK", 32777, "", ("Valider", "Confirm", "Best\xe4tigen", "Conferma", "Confirmar"), None),
    ("MEN_TBL_EDIT_ROW", 32778, "", ("Modifier la ligne", "Edit the row", "Zeile bearbeiten", "Modifica la riga",
                                     "Modificar la fila"), None),
    ("MEN_TBL_ROW_DOWN", 32779, "", ("Descendre la ligne", "Move the row down", "Zeile nach unten",
                                     "Sposta la riga in basso", "Bajar la fila"), None),
    ("MEN_TBL_ROW_UP", 32780, "", ("Monter la ligne", "Move the row up", "Zeile nach oben",
                                   "Sposta la riga in alto", "Subir la fila"), None),
    ("MEN_TBL_INSERT_ROW", 32783, "", ("Ins\xe9rer une ligne", "Insert a row", "Zeile einf\xfcgen",
                                       "Inserisci una riga", "Insertar una fila"), None),
    ("MEN_TBL_DELETE_ROW", 32784, "", ("Supprimer la ligne", "Delete the row", "Zeile l\xf6schen",
                                       "Elimina la riga", "Eliminar la fila"), None),
]

LINE_BREAK = "\r\n"


def check_text(text, where):
    if ";" in text or "\n" in text or "\r" in text:
        sys.exit("%s: a text may hold no ';' and no line break: %r" % (where, text))
    text.encode("cp1252")


def message_lines():
    keys = set()
    ids = set()
    for key, _ in KEY_TEXTS:
        if key in keys:
            sys.exit("key %s given twice" % key)
        keys.add(key)
    for key, number, _, _, _ in ID_TEXTS:
        if key in keys or number in ids:
            sys.exit("key %s or id %d given twice" % (key, number))
        keys.add(key)
        ids.add(number)

    lines = ["// Mervan's interface texts: country;application;key;label[;shortcut;comment;help]"]
    for language, country in enumerate(COUNTRIES):
        lines.append("// " + LANGUAGE_NAMES[language])
        for key, texts in KEY_TEXTS:
            check_text(texts[language], key)
            lines.append(";".join((country, APPLICATION, key, texts[language])))
        for key, number, shortcut, labels, helps in ID_TEXTS:
            label = labels[language]
            check_text(label, key)
            fields = [country, APPLICATION, key, label, shortcut, label]
            if helps is not None:
                check_text(helps[language], key)
                fields.append(helps[language])
            lines.append(";".join(fields))
    return lines


def index_lines():
    lines = ["// Ids of the message keys: key<tab>id"]
    for key, number, _, _, _ in ID_TEXTS:
        lines.append("%s\t%d" % (key, number))
    return lines


def write(path, lines):
    with open(path, "wb") as file:
        file.write(LINE_BREAK.join(lines).encode("cp1252"))


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = os.path.join(top, "data")
    write(os.path.join(data, "FullMsg.txt"), message_lines())
    write(os.path.join(data, "FullMsg_index.txt"), index_lines())


if __name__ == "__main__":
    main()
