<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Corvids Config Tool</source>
        <translation>Über Corvids Config Tool</translation>
    </message>
    <message>
        <source>Corvids DonfigTool Version 1.0</source>
        <translation>Corvids ConfigTool Version 1.0</translation>
    </message>
    <message>
        <source>This Tool is created for Corvids 3.x (Plinth-1.1)
It is Possible that there will be settings missing in further Corvids versions.</source>
        <translation>Dieses Programm wurde für Corvids 3.x (Plinth-1.1) erstellt.
In späteren Corvids-Versionen fehlen möglicherweise Einstellungen.</translation>
    </message>
    <message>
        <source>Improtant Information:
This tool is not able to do all the stuff for you, so you have to read also the Tessel document for understanding the Settings and use the right.
 </source>
        <translation>Wichtiger Hinweis:
Dieses Programm kann Ihnen nicht alles abnehmen; lesen Sie daher auch die Tessel-Dokumentation, um die Einstellungen zu verstehen und richtig zu verwenden.
 </translation>
    </message>
    <message>
        <source>* To use these Settings right, please read the FAQ </source>
        <translation>* Um diese Einstellungen richtig zu verwenden, lesen Sie bitte die FAQ </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CChangeMark</name>
    <message>
        <source>changed from the default</source>
        <translation>gegenüber der Voreinstellung geändert</translation>
    </message>
</context>
<context>
    <name>CConfigToolDlg</name>
    <message>
        <source>Save &amp;Config File</source>
        <translation>In &amp;Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>In Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Durch&amp;suchen</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Save &amp;And Close</source>
        <translation>Speichern &amp;und schließen</translation>
    </message>
    <message>
        <source>Save And Add &amp;More</source>
        <translation>Speichern und &amp;weitere hinzufügen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Show/Save &amp;Label</source>
        <translation>&amp;Label anzeigen/speichern</translation>
    </message>
    <message>
        <source>Show/Save &amp;Taskbar</source>
        <translation>&amp;Taskleiste anzeigen/speichern</translation>
    </message>
    <message>
        <source>Show S&amp;ettings</source>
        <translation>&amp;Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Form...</source>
        <translation>Formular ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Form...</source>
        <translation>Formular &amp;speichern...</translation>
    </message>
    <message>
        <source>Open From &amp;Configuration File...</source>
        <translation>Aus &amp;Konfigurationsdatei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Update In Configuration File</source>
        <translation>In Konfigurationsdatei &amp;aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About CorvidCFG...</source>
        <translation>Über CorvidCFG...</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>An earlier save into %1 was interrupted before it was complete; the file may be incomplete.

The complete new content of that save was kept in %2 (written %3; the file was last changed %4).

Finish that save, so that the file gets the kept content, or discard the kept content and leave the file as it is?</source>
        <translation>Ein früheres Speichern in %1 wurde unterbrochen, bevor es vollständig war; die Datei ist möglicherweise unvollständig.

Der vollständige neue Inhalt dieses Speicherns wurde in %2 aufbewahrt (geschrieben %3; die Datei wurde zuletzt %4 geändert).

Soll das Speichern abgeschlossen werden, damit die Datei den aufbewahrten Inhalt erhält, oder soll der aufbewahrte Inhalt verworfen und die Datei so belassen werden, wie sie ist?</translation>
    </message>
    <message>
        <source>&amp;Finish Save</source>
        <translation>Speichern &amp;abschließen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The Interrupted Save Could Not Be Finished: %1</source>
        <translation>Das unterbrochene Speichern konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The Kept Content Could Not Be Discarded: %1</source>
        <translation>Der aufbewahrte Inhalt konnte nicht verworfen werden: %1</translation>
    </message>
    <message>
        <source>You have changed Settings, do you really want to replace them with the label from the configuration file?</source>
        <translation>Sie haben Einstellungen geändert. Wollen Sie sie wirklich durch das Label aus der Konfigurationsdatei ersetzen?</translation>
    </message>
    <message>
        <source>The Configuration File Could Not Be Opened: %1</source>
        <translation>Die Konfigurationsdatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Nothing in the window was changed.</source>
        <translation>Im Fenster wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The file holds no label and no taskbar</source>
        <translation>Die Datei enthält kein Label und keine Taskleiste</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>%1 was read from %2; %3 of its lines were not understood and were left out (Show Details lists them). They stay in the file when it is updated.</source>
        <translation>%1 wurde aus %2 gelesen; %3 seiner Zeilen wurden nicht verstanden und weggelassen („Details einblenden“ listet sie auf). Sie bleiben beim Aktualisieren in der Datei.</translation>
    </message>
    <message>
        <source>The taskbar</source>
        <translation>Die Taskleiste</translation>
    </message>
    <message>
        <source>The label %1</source>
        <translation>Das Label %1</translation>
    </message>
    <message>
        <source>Settings Could Not Be Updated In %1</source>
        <translation>Die Einstellungen konnten nicht in %1 aktualisiert werden</translation>
    </message>
    <message>
        <source>Neither Show/Save Label nor Show/Save Taskbar is set: nothing is chosen to update</source>
        <translation>Weder Label anzeigen/speichern noch Taskleiste anzeigen/speichern ist an: nichts ist zum Aktualisieren gewählt</translation>
    </message>
    <message>
        <source>Settings Are Updated In %1</source>
        <translation>Die Einstellungen wurden in %1 aktualisiert</translation>
    </message>
    <message>
        <source>Really Quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>You have changed Settings, do you really want to quit?</source>
        <translation>Sie haben Einstellungen geändert. Wollen Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Choose The Config File</source>
        <translation>Konfigurationsdatei wählen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Settings Could Not Be Saved In %1</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Speichern abgeschlossen</translation>
    </message>
    <message>
        <source>Settings Are Saved In %1</source>
        <translation>Die Einstellungen wurden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Save Form</source>
        <translation>Formular speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The Form Could Not Be Saved In %1</source>
        <translation>Das Formular konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>You have changed Settings, do you really want to replace them with a form?</source>
        <translation>Sie haben Einstellungen geändert. Wollen Sie sie wirklich durch ein Formular ersetzen?</translation>
    </message>
    <message>
        <source>The Form Could Not Be Opened: %1</source>
        <translation>Das Formular konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The form %1 was opened; this version does not know %2 of its entries, which were left out (Show Details lists them).</source>
        <translation>Das Formular %1 wurde geöffnet; diese Version kennt %2 seiner Einträge nicht, sie wurden weggelassen („Details einblenden“ listet sie auf).</translation>
    </message>
    <message>
        <source>Search Config File</source>
        <translation>Konfigurationsdatei suchen</translation>
    </message>
    <message>
        <source>Nothing is chosen to save: Show/Save Label and Show/Save Taskbar are both clear.

No file was written.</source>
        <translation>Es ist nichts zum Speichern gewählt: „Label anzeigen/speichern“ und „Taskleiste anzeigen/speichern“ sind beide aus.

Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Show &amp;Changed Settings</source>
        <translation>&amp;Geänderte Einstellungen markieren</translation>
    </message>
    <message>
        <source>&amp;Reset All Settings</source>
        <translation>Alle Einstellungen &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Do you really want to reset all settings to their defaults?</source>
        <translation>Wollen Sie wirklich alle Einstellungen auf ihre Voreinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>erfordert %1</translation>
    </message>
    <message>
        <source>needs %1 or %2</source>
        <translation>erfordert %1 oder %2</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>No Recent Forms</source>
        <translation>Keine zuletzt geöffneten Formulare</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Forms</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>The form %1 is no longer there; it was taken off the recent forms.</source>
        <translation>Das Formular %1 ist nicht mehr vorhanden; es wurde aus der Liste der zuletzt geöffneten Formulare entfernt.</translation>
    </message>
    <message>
        <source>Nothing to update: the file already holds these settings.</source>
        <translation>Nichts zu aktualisieren: Die Datei enthält diese Einstellungen bereits.</translation>
    </message>
</context>
<context>
    <name>CDesktopPage</name>
    <message>
        <source>Set Desktop</source>
        <translation>Desktop setzen</translation>
    </message>
    <message>
        <source>Config File</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Search Config File</source>
        <translation>Konfigurationsdatei suchen</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Left Double Click Open</source>
        <translation>Öffnen per Doppelklick links</translation>
    </message>
    <message>
        <source>Middle Double Click Open</source>
        <translation>Öffnen per Doppelklick Mitte</translation>
    </message>
    <message>
        <source>Right Double Click Open</source>
        <translation>Öffnen per Doppelklick rechts</translation>
    </message>
    <message>
        <source>Desktop X</source>
        <translation>Desktop X</translation>
    </message>
    <message>
        <source>Desktop Y</source>
        <translation>Desktop Y</translation>
    </message>
    <message>
        <source>Item Width</source>
        <translation>Elementbreite</translation>
    </message>
    <message>
        <source>Item Height</source>
        <translation>Elementhöhe</translation>
    </message>
    <message>
        <source>X Spacing</source>
        <translation>Abstand X</translation>
    </message>
    <message>
        <source>Y Spacing</source>
        <translation>Abstand Y</translation>
    </message>
    <message>
        <source>Desktop Icon Size</source>
        <translation>Desktop-Symbolgröße</translation>
    </message>
    <message>
        <source>Text Spacing</source>
        <translation>Textabstand</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>Textposition</translation>
    </message>
    <message>
        <source>Desktop Direction</source>
        <translation>Desktop-Richtung</translation>
    </message>
    <message>
        <source>Desktop Wrap Direction</source>
        <translation>Desktop-Umbruchrichtung</translation>
    </message>
    <message>
        <source>Desktop Wrap Count</source>
        <translation>Desktop-Umbruchanzahl</translation>
    </message>
    <message>
        <source>Desktop Alpha Transparency</source>
        <translation>Desktop-Alpha-Transparenz</translation>
    </message>
    <message>
        <source>Desktop Saturation Intensity</source>
        <translation>Desktop-Sättigung</translation>
    </message>
    <message>
        <source>Desktop Hue Intensity</source>
        <translation>Desktop-Tönungsstärke</translation>
    </message>
    <message>
        <source>TesselDesktopAutoCreate</source>
        <translation>TesselDesktopAutoCreate</translation>
    </message>
    <message>
        <source>Desktop Start Hidden</source>
        <translation>Desktop verborgen starten</translation>
    </message>
    <message>
        <source>Remember Position</source>
        <translation>Position merken</translation>
    </message>
    <message>
        <source>Moveable</source>
        <translation>Verschiebbar</translation>
    </message>
    <message>
        <source>Easy Focus (Focus On Hover)</source>
        <translation>Einfacher Fokus (Fokus beim Überfahren)</translation>
    </message>
    <message>
        <source>Very Special Setting</source>
        <translation>Ganz besondere Einstellung</translation>
    </message>
    <message>
        <source>Desktop Cursor</source>
        <translation>Desktop-Mauszeiger</translation>
    </message>
    <message>
        <source>Search Cursor</source>
        <translation>Mauszeiger suchen</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <source>Font Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Font Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Font Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Use Font Shadow</source>
        <translation>Schriftschatten verwenden</translation>
    </message>
    <message>
        <source>Font Shadow X</source>
        <translation>Schriftschatten X</translation>
    </message>
    <message>
        <source>Font Shadow Y</source>
        <translation>Schriftschatten Y</translation>
    </message>
    <message>
        <source>Font Shadow Color</source>
        <translation>Schattenfarbe der Schrift</translation>
    </message>
    <message>
        <source>Choose Hue Color</source>
        <translation>Tönungsfarbe wählen</translation>
    </message>
    <message>
        <source>Text Background</source>
        <translation>Texthintergrund</translation>
    </message>
    <message>
        <source>Text Background Border Light</source>
        <translation>Texthintergrund Rand hell</translation>
    </message>
    <message>
        <source>Text Background Border Dark</source>
        <translation>Texthintergrund Rand dunkel</translation>
    </message>
    <message>
        <source>Disable Workspace Icon</source>
        <translation>Arbeitsplatzsymbol ausblenden</translation>
    </message>
    <message>
        <source>Disable &quot;My Documents&quot; Icon</source>
        <translation>Symbol „Eigene Dateien“ ausblenden</translation>
    </message>
    <message>
        <source>Disable Network Icon</source>
        <translation>Netzwerksymbol ausblenden</translation>
    </message>
    <message>
        <source>Disable Trashcan Icon</source>
        <translation>Papierkorbsymbol ausblenden</translation>
    </message>
    <message>
        <source>needs Tessel</source>
        <translation>erfordert Tessel</translation>
    </message>
    <message>
        <source>Choose Font Color</source>
        <translation>Schriftfarbe wählen</translation>
    </message>
    <message>
        <source>Choose Text Background</source>
        <translation>Texthintergrund wählen</translation>
    </message>
    <message>
        <source>Choose Text Background Border Light</source>
        <translation>Helle Rahmenfarbe des Texthintergrunds wählen</translation>
    </message>
    <message>
        <source>Choose Text Background Border Dark</source>
        <translation>Dunkle Rahmenfarbe des Texthintergrunds wählen</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>no key</source>
        <translation>kein Schlüssel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>, greyed: %1</source>
        <translation>, ausgegraut: %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;Find Setting...</source>
        <translation>Einstellung &amp;finden...</translation>
    </message>
    <message>
        <source>Find Setting</source>
        <translation>Einstellung finden</translation>
    </message>
    <message>
        <source>Caption, key or value</source>
        <translation>Beschriftung, Schlüssel oder Wert</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Keine Einstellung passt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Matching Settings</source>
        <translation>Passende Einstellungen</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 Einstellung</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 Einstellungen</translation>
    </message>
    <message>
        <source>its tab is greyed</source>
        <translation>sein Reiter ist ausgegraut</translation>
    </message>
    <message>
        <source>greyed on its page</source>
        <translation>auf seiner Seite ausgegraut</translation>
    </message>
</context>
<context>
    <name>CFolderChooser</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder:

%1

does not exist. Do you want the folder to be created?</source>
        <translation>Der Ordner:

%1

existiert nicht. Soll der Ordner erstellt werden?</translation>
    </message>
    <message>
        <source>The choosen element:

%1

is invalid. Please retry.</source>
        <translation>Das gewählte Element:

%1

ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder:

%1

can not be created. Please double check.</source>
        <translation>Der Ordner:

%1

kann nicht erstellt werden. Bitte prüfen Sie den Pfad.</translation>
    </message>
</context>
<context>
    <name>CFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrift&amp;schnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CLabelAnimationPage</name>
    <message>
        <source>Important:
For an Animation, you also HAVE to set an &quot;Normal Image&quot;, otherwise it could crash, or do not work</source>
        <translation>Wichtig:
Für eine Animation MÜSSEN Sie auch ein „Normales Bild“ angeben, sonst kann sie abstürzen oder nicht funktionieren</translation>
    </message>
    <message>
        <source>Required Settings For Animation</source>
        <translation>Nötige Einstellungen für die Animation</translation>
    </message>
    <message>
        <source>Frame Image</source>
        <translation>Bilderdatei</translation>
    </message>
    <message>
        <source>Hover Frames Image</source>
        <translation>Hover: Bilderdatei</translation>
    </message>
    <message>
        <source>Frame Width </source>
        <translation>Bildbreite </translation>
    </message>
    <message>
        <source>Hover Frame Width </source>
        <translation>Hover: Bildbreite </translation>
    </message>
    <message>
        <source>Frame Height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Hover Frame Height</source>
        <translation>Hover: Bildhöhe</translation>
    </message>
    <message>
        <source>Frame Count </source>
        <translation>Anzahl Bilder </translation>
    </message>
    <message>
        <source>Hover Frame Count </source>
        <translation>Hover: Anzahl Bilder </translation>
    </message>
    <message>
        <source>FrameLoops</source>
        <translation>FrameLoops</translation>
    </message>
    <message>
        <source>HoverFrameLoops</source>
        <translation>HoverFrameLoops</translation>
    </message>
    <message>
        <source>Frame Delay </source>
        <translation>Bildverzögerung </translation>
    </message>
    <message>
        <source>Attention: Special Format!
The Hover Image MUST contain all animation frames (all same width and height) in a row (left to right).</source>
        <translation>Achtung: Besonderes Format!
Das Hover-Bild MUSS alle Animationsbilder (alle gleich breit und hoch) in einer Reihe enthalten (von links nach rechts).</translation>
    </message>
    <message>
        <source>This (Hover)FrameCount*(Hover)FrameWidth must be indentical to the (label-name)HoverFrames file width. In any other case your animation will look kinda weird.
Example:
A animation frames file with 5 frames with a size of 32x32 must have the size 160x32.</source>
        <translation>(Hover)FrameCount*(Hover)FrameWidth muss genau der Breite der Datei (label-name)HoverFrames entsprechen. Sonst sieht Ihre Animation seltsam aus.
Beispiel:
Eine Animationsdatei mit 5 Bildern zu je 32x32 muss 160x32 groß sein.</translation>
    </message>
</context>
<context>
    <name>CLabelEventsPage</name>
    <message>
        <source>On Drop</source>
        <translation>Beim Ablegen</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>On Enter</source>
        <translation>Beim Betreten</translation>
    </message>
    <message>
        <source>On Leave</source>
        <translation>Beim Verlassen</translation>
    </message>
    <message>
        <source>On Text Change</source>
        <translation>Bei Textänderung</translation>
    </message>
    <message>
        <source>On Resize</source>
        <translation>Bei Größenänderung</translation>
    </message>
    <message>
        <source>On Move</source>
        <translation>Beim Verschieben</translation>
    </message>
    <message>
        <source>On Mouse Wheel Up</source>
        <translation>Beim Mausrad nach oben</translation>
    </message>
    <message>
        <source>On Mouse Wheel Down</source>
        <translation>Beim Mausrad nach unten</translation>
    </message>
    <message>
        <source>Left Click Actions</source>
        <translation>Linksklick-Aktionen</translation>
    </message>
    <message>
        <source>On Left Click (Up)</source>
        <translation>Beim Linksklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Left Click Down</source>
        <translation>Beim Linksklick (Drücken)</translation>
    </message>
    <message>
        <source>On Left Double Click</source>
        <translation>Beim Doppelklick links</translation>
    </message>
    <message>
        <source>Middle Click Actions</source>
        <translation>Mittelklick-Aktionen</translation>
    </message>
    <message>
        <source>On Middle Click (Up)</source>
        <translation>Beim Mittelklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Middle Click Down</source>
        <translation>Beim Mittelklick (Drücken)</translation>
    </message>
    <message>
        <source>On Middle Double Click</source>
        <translation>Beim Doppelklick Mitte</translation>
    </message>
    <message>
        <source>Right Click Actions</source>
        <translation>Rechtsklick-Aktionen</translation>
    </message>
    <message>
        <source>On Right Click (Up)</source>
        <translation>Beim Rechtsklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Right Click Down</source>
        <translation>Beim Rechtsklick (Drücken)</translation>
    </message>
    <message>
        <source>On Right Double Click</source>
        <translation>Beim Doppelklick rechts</translation>
    </message>
    <message>
        <source>Please choose Folder:</source>
        <translation>Bitte Ordner wählen:</translation>
    </message>
    <message>
        <source>The Files will be moved/copied in this Folder.</source>
        <translation>Die Dateien werden in diesen Ordner verschoben/kopiert.</translation>
    </message>
    <message>
        <source>Choose On Drop Path</source>
        <translation>Pfad für „On Drop“ wählen</translation>
    </message>
</context>
<context>
    <name>CLabelHookPage</name>
    <message>
        <source>Hook Other Modules Into This Label</source>
        <translation>Andere Module in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook ClockWork Into This Label</source>
        <translation>ClockWork in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook LSXCommand Into This Label</source>
        <translation>LSXCommand in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook Rainmeter Into This Label</source>
        <translation>Rainmeter in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook Taskbar Into This Label</source>
        <translation>Taskleiste in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook Tasks Into This Label</source>
        <translation>Tasks in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook VTray Into This Label</source>
        <translation>VTray in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook RabitVWM Into This Label</source>
        <translation>RabitVWM in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook Quillon Into This Label</source>
        <translation>Quillon in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Hook This Label Into LSBox Or Other Label</source>
        <translation>Dieses Label in LSBox oder anderes Label einhängen</translation>
    </message>
    <message>
        <source>Hook Another Label Into This Label</source>
        <translation>Anderes Label in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Enter Labelname To Hook</source>
        <translation>Name des einzuhängenden Labels</translation>
    </message>
    <message>
        <source>Add Label To Use</source>
        <translation>Label übernehmen</translation>
    </message>
    <message>
        <source>Hook LSSlider Into This Label</source>
        <translation>LSSlider in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Slidermode</source>
        <translation>Schiebereglermodus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Hintergrund wählen</translation>
    </message>
    <message>
        <source>Choose Handle</source>
        <translation>Griff wählen</translation>
    </message>
    <message>
        <source>Add LSSlider To Use</source>
        <translation>LSSlider übernehmen</translation>
    </message>
    <message>
        <source>Hooked Labels</source>
        <translation>Eingehängte Labels</translation>
    </message>
</context>
<context>
    <name>CLabelMainPage</name>
    <message>
        <source>Label Name</source>
        <translation>Label-Name</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Add To Group</source>
        <translation>Zur Gruppe</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Transparency Mode</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Start Hidden</source>
        <translation>Verborgen starten</translation>
    </message>
    <message>
        <source>Ghosted Image</source>
        <translation>Durchscheinend</translation>
    </message>
    <message>
        <source>Focus On Enter</source>
        <translation>Fokus beim Betreten</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Hover Image</source>
        <translation>Hover-Bild</translation>
    </message>
    <message>
        <source>Pressed Image</source>
        <translation>Bild gedrückt</translation>
    </message>
    <message>
        <source>Left Border</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Top Border</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Right Border</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Bottom Border</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Overblend Style</source>
        <translation>Überblendstil</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>Use Colors Instead Of Images</source>
        <translation>Farben statt Bildern verwenden</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Kantenbreite</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Light Border Color</source>
        <translation>Helle Randfarbe</translation>
    </message>
    <message>
        <source>Dark Border Color</source>
        <translation>Dunkle Randfarbe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Conf.</source>
        <translation>Konf.</translation>
    </message>
    <message>
        <source>Special Settings</source>
        <translation>Besondere Einstellungen</translation>
    </message>
    <message>
        <source>Moveable</source>
        <translation>Verschiebbar</translation>
    </message>
    <message>
        <source>Use Textedit</source>
        <translation>Textbearbeitung verwenden</translation>
    </message>
    <message>
        <source>Move Modifier Key</source>
        <translation>Verschiebe-Zusatztaste</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Verschiebetaste</translation>
    </message>
    <message>
        <source>XP Drop Shadow</source>
        <translation>XP-Schlagschatten</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Special Image Settings</source>
        <translation>Besondere Bildeinstellungen</translation>
    </message>
    <message>
        <source>Auto Width Mode</source>
        <translation>Auto-Breite</translation>
    </message>
    <message>
        <source>Auto Max Width</source>
        <translation>Auto-Max.-Breite</translation>
    </message>
    <message>
        <source>Auto Height Mode</source>
        <translation>Auto-Höhe</translation>
    </message>
    <message>
        <source>Auto Max Height</source>
        <translation>Auto-Max.-Höhe</translation>
    </message>
    <message>
        <source>Snap Label</source>
        <translation>Label einrasten</translation>
    </message>
    <message>
        <source>Snap Distance</source>
        <translation>Einrastabstand</translation>
    </message>
    <message>
        <source>Snap To</source>
        <translation>Einrasten an</translation>
    </message>
    <message>
        <source>Alpha Transparency</source>
        <translation>Alpha-Transparenz</translation>
    </message>
    <message>
        <source>Use Alpha Map</source>
        <translation>Alpha-Maske</translation>
    </message>
    <message>
        <source>Saturation Intensity</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Alpha Fade</source>
        <translation>Alpha-Ausblendung</translation>
    </message>
    <message>
        <source>Choose Hue Color</source>
        <translation>Tönungsfarbe wählen</translation>
    </message>
    <message>
        <source>Hue Intensity</source>
        <translation>Tönungsstärke</translation>
    </message>
    <message>
        <source>Configure %1 Colors</source>
        <translation>Farben für %1 einstellen</translation>
    </message>
</context>
<context>
    <name>CLabelReferencePage</name>
    <message>
        <source>Bang Commands</source>
        <translation>Bang-Befehle</translation>
    </message>
    <message>
        <source>!ParseEvars Commands</source>
        <translation>!ParseEvars-Befehle</translation>
    </message>
    <message>
        <source>Shortcut Flags</source>
        <translation>Verknüpfungs-Flags</translation>
    </message>
    <message>
        <source>Text Escape Sequences</source>
        <translation>Text-Escape-Sequenzen</translation>
    </message>
</context>
<context>
    <name>CLabelRegionsPage</name>
    <message>
        <source>Use Label Regions</source>
        <translation>Label-Regionen verwenden</translation>
    </message>
    <message>
        <source>On Left Click Region</source>
        <translation>Beim Linksklick in Region</translation>
    </message>
    <message>
        <source>Add Left Click Regions To Use</source>
        <translation>Linksklick-Regionen übernehmen</translation>
    </message>
    <message>
        <source>On Right Click Region</source>
        <translation>Beim Rechtsklick in Region</translation>
    </message>
    <message>
        <source>Add Right Click Regions To Use</source>
        <translation>Rechtsklick-Regionen übernehmen</translation>
    </message>
    <message>
        <source>On Middle Click Region</source>
        <translation>Beim Mittelklick in Region</translation>
    </message>
    <message>
        <source>Add Middle Click Regions To Use</source>
        <translation>Mittelklick-Regionen übernehmen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Region Lines</source>
        <translation>Regionszeilen</translation>
    </message>
</context>
<context>
    <name>CLabelTextPage</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <source>Font Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Font Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Font Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font Smoothing</source>
        <translation>Schriftglättung</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Auto Line Break</source>
        <translation>Automatischer Zeilenumbruch</translation>
    </message>
    <message>
        <source>Left Border</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right Border</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top Border</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom Border</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Update Always</source>
        <translation>Immer aktualisieren</translation>
    </message>
    <message>
        <source>Use Fahrenheit</source>
        <translation>Fahrenheit verwenden</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>Scroll Interval</source>
        <translation>Laufintervall</translation>
    </message>
    <message>
        <source>Scroll Pad</source>
        <translation>Laufabstand</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Laufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Font Shadow Options</source>
        <translation>Schriftschatten-Optionen</translation>
    </message>
    <message>
        <source>Font Shadow</source>
        <translation>Schriftschatten</translation>
    </message>
    <message>
        <source>Font Shadow Color</source>
        <translation>Schattenfarbe der Schrift</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Font Shadow X</source>
        <translation>Schriftschatten X</translation>
    </message>
    <message>
        <source>Font Shadow Y</source>
        <translation>Schriftschatten Y</translation>
    </message>
    <message>
        <source>Special Settings</source>
        <translation>Besondere Einstellungen</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <source>Tooltip Max Width</source>
        <translation>Max. Tooltip-Breite</translation>
    </message>
    <message>
        <source>Use Balloon Tips</source>
        <translation>Sprechblasen-Tipps verwenden</translation>
    </message>
    <message>
        <source>New Line Space</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>No Escape Sequence</source>
        <translation>Keine Escape-Sequenzen</translation>
    </message>
    <message>
        <source>No Text Splitting</source>
        <translation>Text nicht aufteilen</translation>
    </message>
    <message>
        <source>Hover href Config (pre)</source>
        <translation>Hover-href-Einstellung (pre)</translation>
    </message>
    <message>
        <source>Hover href Config (post)</source>
        <translation>Hover-href-Einstellung (post)</translation>
    </message>
    <message>
        <source>*Tutorial:
Pre: &lt;b&gt;&lt;u&gt;
Post: &lt;/u&gt;&lt;/b&gt;
= Bold and Underline Hover Link</source>
        <translation>*Anleitung:
Pre: &lt;b&gt;&lt;u&gt;
Post: &lt;/u&gt;&lt;/b&gt;
= fett und unterstrichen beim Überfahren des Links</translation>
    </message>
    <message>
        <source>IMPORTANT:
If you disable this, some font&apos;s does not look as they should.</source>
        <translation>WICHTIG:
Wenn Sie dies ausschalten, sehen manche Schriften nicht so aus, wie sie sollten.</translation>
    </message>
</context>
<context>
    <name>CLivePreview</name>
    <message>
        <source>&amp;Live Preview</source>
        <translation>&amp;Live-Vorschau</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Live preview: what a save would append now</source>
        <translation>Live-Vorschau: was ein Speichern jetzt anhängen würde</translation>
    </message>
</context>
<context>
    <name>CPage</name>
    <message>
        <source>%1 clear</source>
        <comment>a check box that must be clear</comment>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>erfordert %1</translation>
    </message>
    <message>
        <source>needs %1 or %2</source>
        <translation>erfordert %1 oder %2</translation>
    </message>
    <message>
        <source>hidden on its page</source>
        <translation>auf seiner Seite verborgen</translation>
    </message>
    <message>
        <source>greyed on its page</source>
        <translation>auf seiner Seite ausgegraut</translation>
    </message>
    <message>
        <source>Reset Page</source>
        <translation>Seite zurücksetzen</translation>
    </message>
    <message>
        <source>%1 is off: nothing on this page is written.</source>
        <translation>%1 ist aus: von dieser Seite wird nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>CShortcutsPage</name>
    <message>
        <source>Already Added Shortcuts</source>
        <translation>Bereits hinzugefügte Verknüpfungen</translation>
    </message>
    <message>
        <source>Use Shortcut2 Emulation</source>
        <translation>Shortcut2-Emulation verwenden</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Shortcut2 Caption</source>
        <translation>Shortcut2-Beschriftung</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>X Relative To Pre-Shortcut</source>
        <translation>X relativ zur vorigen Verknüpfung</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Y Relative To Pre-Shortcut</source>
        <translation>Y relativ zur vorigen Verknüpfung</translation>
    </message>
    <message>
        <source>Shortcut Group</source>
        <translation>Verknüpfungsgruppe</translation>
    </message>
    <message>
        <source>Shortcut Flags*</source>
        <translation>Verknüpfungs-Flags*</translation>
    </message>
    <message>
        <source>Images And Sounds</source>
        <translation>Bilder und Klänge</translation>
    </message>
    <message>
        <source>Normal Image</source>
        <translation>Normales Bild</translation>
    </message>
    <message>
        <source>Hover Image</source>
        <translation>Hover-Bild</translation>
    </message>
    <message>
        <source>Pressed Image</source>
        <translation>Bild gedrückt</translation>
    </message>
    <message>
        <source>Hover Sound</source>
        <translation>Hover-Klang</translation>
    </message>
    <message>
        <source>Pressed Sound</source>
        <translation>Klang gedrückt</translation>
    </message>
    <message>
        <source>Click Actions</source>
        <translation>Klick-Aktionen</translation>
    </message>
    <message>
        <source>Leftclick Action(s)</source>
        <translation>Linksklick-Aktion(en)</translation>
    </message>
    <message>
        <source>Middleclick Action(s)</source>
        <translation>Mittelklick-Aktion(en)</translation>
    </message>
    <message>
        <source>Rightclick Action(s)</source>
        <translation>Rechtsklick-Aktion(en)</translation>
    </message>
    <message>
        <source>Shortcut Configuration File</source>
        <translation>Konfigurationsdatei der Verknüpfungen</translation>
    </message>
    <message>
        <source>Config File (only if flag &quot;S&quot; is set)</source>
        <translation>Konfigurationsdatei (nur mit Flag „S“)</translation>
    </message>
    <message>
        <source>Hook Shortcut Into This Label</source>
        <translation>Verknüpfung in dieses Label einhängen</translation>
    </message>
    <message>
        <source>Add Shortcut To Use</source>
        <translation>Verknüpfung übernehmen</translation>
    </message>
</context>
<context>
    <name>CShowSettingsDlg</name>
    <message>
        <source>Show Settings</source>
        <translation>Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTaskButtonPage</name>
    <message>
        <source>Solid BG Color</source>
        <translation>Einfarbiger Hintergrund</translation>
    </message>
    <message>
        <source>Solid Color Light</source>
        <translation>Einfarbig hell</translation>
    </message>
    <message>
        <source>Solid Color Dark</source>
        <translation>Einfarbig dunkel</translation>
    </message>
    <message>
        <source>Use One Image For All Buttons</source>
        <translation>Ein Bild für alle Schaltflächen</translation>
    </message>
    <message>
        <source>Use Normal Button</source>
        <translation>Normale Schaltfläche verwenden</translation>
    </message>
    <message>
        <source>Modify Normal</source>
        <translation>Normal ändern</translation>
    </message>
    <message>
        <source>Use Active Button</source>
        <translation>Aktive Schaltfläche verwenden</translation>
    </message>
    <message>
        <source>Modify Active</source>
        <translation>Aktiv ändern</translation>
    </message>
    <message>
        <source>Use Minimized Button</source>
        <translation>Minimierte Schaltfläche verwenden</translation>
    </message>
    <message>
        <source>Modify Minimized</source>
        <translation>Minimiert ändern</translation>
    </message>
    <message>
        <source>Use Flashing Button</source>
        <translation>Blinkende Schaltfläche verwenden</translation>
    </message>
    <message>
        <source>Modify Flashing</source>
        <translation>Blinkend ändern</translation>
    </message>
    <message>
        <source>Use Hover Button</source>
        <translation>Hover-Schaltfläche verwenden</translation>
    </message>
    <message>
        <source>Modify Hover</source>
        <translation>Hover ändern</translation>
    </message>
    <message>
        <source>Current Modification: All Task Buttons</source>
        <translation>Aktuelle Änderung: alle Task-Schaltflächen</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image Left Edge</source>
        <translation>Linker Bildrand</translation>
    </message>
    <message>
        <source>Image Right Edge</source>
        <translation>Rechter Bildrand</translation>
    </message>
    <message>
        <source>Image Top Edge</source>
        <translation>Oberer Bildrand</translation>
    </message>
    <message>
        <source>Image Bottom Edge</source>
        <translation>Unterer Bildrand</translation>
    </message>
    <message>
        <source>Saturation Intensity</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue Intensity</source>
        <translation>Tönungsstärke</translation>
    </message>
    <message>
        <source>Hue Color</source>
        <translation>Tönungsfarbe</translation>
    </message>
    <message>
        <source>Alpha Blend</source>
        <translation>Alpha-Überblendung</translation>
    </message>
    <message>
        <source>Use Color Instead Of Images</source>
        <translation>Farbe statt Bildern verwenden</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Kantenbreite</translation>
    </message>
</context>
<context>
    <name>CTaskEventsPage</name>
    <message>
        <source>Taskbar Actions</source>
        <translation>Taskleisten-Aktionen</translation>
    </message>
    <message>
        <source>On Left Click Up</source>
        <translation>Beim Linksklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Left Click Down</source>
        <translation>Beim Linksklick (Drücken)</translation>
    </message>
    <message>
        <source>On Middle Click Up</source>
        <translation>Beim Mittelklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Middle Click Down</source>
        <translation>Beim Mittelklick (Drücken)</translation>
    </message>
    <message>
        <source>On Right Click Up</source>
        <translation>Beim Rechtsklick (Loslassen)</translation>
    </message>
    <message>
        <source>On Right Click Down</source>
        <translation>Beim Rechtsklick (Drücken)</translation>
    </message>
    <message>
        <source>On Wheel Down</source>
        <translation>Beim Rad nach unten</translation>
    </message>
    <message>
        <source>On Wheel Up</source>
        <translation>Beim Rad nach oben</translation>
    </message>
    <message>
        <source>On Enter</source>
        <translation>Beim Betreten</translation>
    </message>
    <message>
        <source>On Leave</source>
        <translation>Beim Verlassen</translation>
    </message>
    <message>
        <source>On Add</source>
        <translation>Beim Hinzufügen</translation>
    </message>
    <message>
        <source>On Remove</source>
        <translation>Beim Entfernen</translation>
    </message>
    <message>
        <source>On Move</source>
        <translation>Beim Verschieben</translation>
    </message>
    <message>
        <source>On Resize</source>
        <translation>Bei Größenänderung</translation>
    </message>
    <message>
        <source>Button Actions</source>
        <translation>Schaltflächen-Aktionen</translation>
    </message>
    <message>
        <source>On Left Click Button</source>
        <translation>Bei Linksklick auf Schaltfläche</translation>
    </message>
    <message>
        <source>On Right Click Button</source>
        <translation>Bei Rechtsklick auf Schaltfläche</translation>
    </message>
    <message>
        <source>On Middle Click Button</source>
        <translation>Bei Mittelklick auf Schaltfläche</translation>
    </message>
</context>
<context>
    <name>CTaskFontPage</name>
    <message>
        <source>Use One Font For All Buttons</source>
        <translation>Eine Schrift für alle Schaltflächen</translation>
    </message>
    <message>
        <source>Use Normal Font</source>
        <translation>Schrift für Normal verwenden</translation>
    </message>
    <message>
        <source>Modify Normal</source>
        <translation>Normal ändern</translation>
    </message>
    <message>
        <source>Use Active Font</source>
        <translation>Schrift für Aktiv verwenden</translation>
    </message>
    <message>
        <source>Modify Active</source>
        <translation>Aktiv ändern</translation>
    </message>
    <message>
        <source>Use Minimized Font</source>
        <translation>Schrift für Minimiert verwenden</translation>
    </message>
    <message>
        <source>Modify Minimized</source>
        <translation>Minimiert ändern</translation>
    </message>
    <message>
        <source>Use Flashing Font</source>
        <translation>Schrift für Blinkend verwenden</translation>
    </message>
    <message>
        <source>Modify Flashing</source>
        <translation>Blinkend ändern</translation>
    </message>
    <message>
        <source>Current Settings: All Taskbutton Font</source>
        <translation>Aktuelle Einstellungen: Schrift aller Task-Schaltflächen</translation>
    </message>
    <message>
        <source>Font Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Left Border</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right Boder</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Font Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Top Border</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom Border</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Font Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical Align</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Enable Font Shadow</source>
        <translation>Schriftschatten einschalten</translation>
    </message>
    <message>
        <source>Font Shadow Color</source>
        <translation>Schattenfarbe der Schrift</translation>
    </message>
    <message>
        <source>Font Shadow X</source>
        <translation>Schriftschatten X</translation>
    </message>
    <message>
        <source>Font Shadow Y</source>
        <translation>Schriftschatten Y</translation>
    </message>
</context>
<context>
    <name>CTaskIconPage</name>
    <message>
        <source>Use One Icon For All Buttons</source>
        <translation>Ein Symbol für alle Schaltflächen</translation>
    </message>
    <message>
        <source>Use Normal Icon</source>
        <translation>Symbol für Normal verwenden</translation>
    </message>
    <message>
        <source>Modify Normal</source>
        <translation>Normal ändern</translation>
    </message>
    <message>
        <source>Use Active Icon</source>
        <translation>Symbol für Aktiv verwenden</translation>
    </message>
    <message>
        <source>Modify Active</source>
        <translation>Aktiv ändern</translation>
    </message>
    <message>
        <source>Use Minimized Icon</source>
        <translation>Symbol für Minimiert verwenden</translation>
    </message>
    <message>
        <source>Modify Minimized</source>
        <translation>Minimiert ändern</translation>
    </message>
    <message>
        <source>Use Flashing Icon</source>
        <translation>Symbol für Blinkend verwenden</translation>
    </message>
    <message>
        <source>Modify Flashing</source>
        <translation>Blinkend ändern</translation>
    </message>
    <message>
        <source>Current Settings: All Taskbutton Icons</source>
        <translation>Aktuelle Einstellungen: Symbole aller Task-Schaltflächen</translation>
    </message>
    <message>
        <source>Icon X</source>
        <translation>Symbol X</translation>
    </message>
    <message>
        <source>Icon Y</source>
        <translation>Symbol Y</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Saturation Intensity</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue Intensity</source>
        <translation>Tönungsstärke</translation>
    </message>
    <message>
        <source>Hue Color</source>
        <translation>Tönungsfarbe</translation>
    </message>
</context>
<context>
    <name>CTaskMainPage</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Left Boder</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Right Border</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Top Border</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Bottom Border</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Max Button Width</source>
        <translation>Max. Schaltflächenbreite</translation>
    </message>
    <message>
        <source>Button X Spacing</source>
        <translation>Schaltflächen-Abstand X</translation>
    </message>
    <message>
        <source>Max Button Height</source>
        <translation>Max. Schaltflächenhöhe</translation>
    </message>
    <message>
        <source>Button Y Spacing</source>
        <translation>Schaltflächen-Abstand Y</translation>
    </message>
    <message>
        <source>Taskbar Lines</source>
        <translation>Taskleistenzeilen</translation>
    </message>
    <message>
        <source>Max Taskbar Lines</source>
        <translation>Max. Taskleistenzeilen</translation>
    </message>
    <message>
        <source>Alpha Transparency</source>
        <translation>Alpha-Transparenz</translation>
    </message>
    <message>
        <source>Auto Lines</source>
        <translation>Automatische Zeilen</translation>
    </message>
    <message>
        <source>Min Button Width</source>
        <translation>Min. Schaltflächenbreite</translation>
    </message>
    <message>
        <source>Min Button Height</source>
        <translation>Min. Schaltflächenhöhe</translation>
    </message>
    <message>
        <source>Button Display</source>
        <translation>Schaltflächen-Anzeige</translation>
    </message>
    <message>
        <source>Button Direction</source>
        <translation>Schaltflächen-Richtung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Left Image Edge</source>
        <translation>Linker Bildrand</translation>
    </message>
    <message>
        <source>&lt;- Left Image Edge Right -&gt;</source>
        <translation>&lt;- Linker Bildrand Rechter -&gt;</translation>
    </message>
    <message>
        <source>Right Image Edge</source>
        <translation>Rechter Bildrand</translation>
    </message>
    <message>
        <source>Top Image Edge</source>
        <translation>Oberer Bildrand</translation>
    </message>
    <message>
        <source>&lt;- Top Image Edge Bottom -&gt;</source>
        <translation>&lt;- Oberer Bildrand Unterer -&gt;</translation>
    </message>
    <message>
        <source>Bottom Image Edge</source>
        <translation>Unterer Bildrand</translation>
    </message>
    <message>
        <source>Saturation Intensity</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue Intensity</source>
        <translation>Tönungsstärke</translation>
    </message>
    <message>
        <source>Hue Color</source>
        <translation>Tönungsfarbe</translation>
    </message>
    <message>
        <source>Use Color Instead Of Images</source>
        <translation>Farbe statt Bildern verwenden</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>LightColor</source>
        <translation>Helle Farbe</translation>
    </message>
    <message>
        <source>Dark Color</source>
        <translation>Dunkle Farbe</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Kantenbreite</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Start Hidden</source>
        <translation>Verborgen starten</translation>
    </message>
    <message>
        <source>No Create At Startup</source>
        <translation>Beim Start nicht erstellen</translation>
    </message>
    <message>
        <source>Focus On Enter</source>
        <translation>Fokus beim Betreten</translation>
    </message>
    <message>
        <source>Load In Box</source>
        <translation>In Box laden</translation>
    </message>
    <message>
        <source>True Transparency</source>
        <translation>Echte Transparenz</translation>
    </message>
    <message>
        <source>Update Intervall</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Show Tooltip</source>
        <translation>Tooltip anzeigen</translation>
    </message>
    <message>
        <source>Tasks Grouping</source>
        <translation>Tasks gruppieren</translation>
    </message>
    <message>
        <source>No Minimize On Click</source>
        <translation>Beim Klick nicht minimieren</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Symbol anzeigen</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Very Special:</source>
        <translation>Ganz besonders:</translation>
    </message>
    <message>
        <source>TaskbarName*</source>
        <translation>TaskbarName*</translation>
    </message>
    <message>
        <source>*Note: The name is only important if you want to set more then ONE
Taskbar, otherwise keep this empty
Example: A Bottom Bar only with Fonts and a Side Bar with Icons.</source>
        <translation>*Hinweis: Der Name ist nur wichtig, wenn Sie mehr als EINE
Taskleiste einrichten wollen, sonst lassen Sie ihn leer
Beispiel: Eine untere Leiste nur mit Schrift und eine seitliche Leiste mit Symbolen.</translation>
    </message>
    <message>
        <source>*Taskbar Remove</source>
        <translation>*Aus Taskleiste entfernen</translation>
    </message>
    <message>
        <source>Window Name</source>
        <translation>Fenstername</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Klassenname</translation>
    </message>
    <message>
        <source>Add More TaskbarRemove</source>
        <translation>Weitere TaskbarRemove hinzufügen</translation>
    </message>
</context>
<context>
    <name>CTaskReferencePage</name>
    <message>
        <source>Dockline Bang Commands</source>
        <translation>Dockline-Bang-Befehle</translation>
    </message>
</context>
<context>
    <name>ConfigFileDialogs</name>
    <message>
        <source>%1 holds %2 labels. Which one do you want to open?</source>
        <translation>%1 enthält %2 Labels. Welches möchten Sie öffnen?</translation>
    </message>
    <message>
        <source>%1    (line %2)</source>
        <translation>%1    (Zeile %2)</translation>
    </message>
    <message>
        <source>Labels in the file</source>
        <translation>Labels in der Datei</translation>
    </message>
    <message>
        <source>%1 holds no lines of this label yet: %2 lines will be appended.</source>
        <translation>%1 enthält noch keine Zeilen dieses Labels: %2 Zeilen werden angehängt.</translation>
    </message>
    <message>
        <source>In %1, the %2 lines of this label will be replaced by %3 lines (marked - and +); every other line stays as it is.</source>
        <translation>In %1 werden die %2 Zeilen dieses Labels durch %3 Zeilen ersetzt (markiert mit - und +); alle anderen Zeilen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Lines removed and added</source>
        <translation>Entfernte und hinzugefügte Zeilen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
</context>
<context>
    <name>ControlBinder</name>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Reset To Default (&quot;%1&quot;)</source>
        <translation>Auf Voreinstellung zurücksetzen („%1“)</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>BMP Windows Bitmap (*.bmp)</source>
        <translation>BMP-Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG Portable Network Graphics (*.png)</source>
        <translation>PNG-Grafik (*.png)</translation>
    </message>
    <message>
        <source>Cursor (*.cur)</source>
        <translation>Mauszeiger (*.cur)</translation>
    </message>
    <message>
        <source>Animated Cursor (*.ani)</source>
        <translation>Animierter Mauszeiger (*.ani)</translation>
    </message>
    <message>
        <source>WAV Sound Files (*.wav)</source>
        <translation>WAV-Klangdateien (*.wav)</translation>
    </message>
    <message>
        <source>mp3 Sound Files (*.mp3)</source>
        <translation>MP3-Klangdateien (*.mp3)</translation>
    </message>
    <message>
        <source>midi Sound Files (*.mid)</source>
        <translation>MIDI-Klangdateien (*.mid)</translation>
    </message>
    <message>
        <source>RC Files (*.rc)</source>
        <translation>RC-Dateien (*.rc)</translation>
    </message>
    <message>
        <source>Box Files (*.box)</source>
        <translation>Box-Dateien (*.box)</translation>
    </message>
    <message>
        <source>Corvid Config Forms (*.corvidform)</source>
        <translation>Corvid-Config-Formulare (*.corvidform)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>KeyHints</name>
    <message>
        <source>set</source>
        <translation>an</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>check box %1</source>
        <translation>Kontrollkästchen %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 %2 ist</translation>
    </message>
    <message>
        <source>left out while %1 is clear</source>
        <translation>weggelassen, solange %1 aus ist</translation>
    </message>
    <message>
        <source>Show/Save Label</source>
        <translation>Label anzeigen/speichern</translation>
    </message>
    <message>
        <source>Show/Save Taskbar</source>
        <translation>Taskleiste anzeigen/speichern</translation>
    </message>
    <message>
        <source>left out while the box is clear</source>
        <translation>weggelassen, solange das Kästchen aus ist</translation>
    </message>
    <message>
        <source>left out while the box is set</source>
        <translation>weggelassen, solange das Kästchen an ist</translation>
    </message>
    <message>
        <source>the box holds no lines</source>
        <translation>das Feld enthält keine Zeilen</translation>
    </message>
    <message>
        <source>left out while it holds its default</source>
        <translation>weggelassen, solange der Wert die Vorgabe ist</translation>
    </message>
    <message>
        <source>left out with this value</source>
        <translation>bei diesem Wert weggelassen</translation>
    </message>
    <message>
        <source>left out for module type %1</source>
        <translation>weggelassen beim Modultyp %1</translation>
    </message>
    <message>
        <source>left out while %1 and %2</source>
        <translation>weggelassen, solange %1 und %2</translation>
    </message>
    <message>
        <source>left out while %1</source>
        <translation>weggelassen, solange %1</translation>
    </message>
    <message>
        <source> (default %1)</source>
        <translation> (Vorgabe %1)</translation>
    </message>
    <message>
        <source>Gives the prefix of every key of the taskbar text%1.</source>
        <translation>Gibt das Präfix jedes Schlüssels des Taskleisten-Texts an%1.</translation>
    </message>
    <message>
        <source>Gives the prefix of every key of the label text%1.</source>
        <translation>Gibt das Präfix jedes Schlüssels des Label-Texts an%1.</translation>
    </message>
    <message>
        <source>Not written now: %1.</source>
        <translation>Derzeit nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Writes each line as it stands.
</source>
        <translation>Schreibt jede Zeile so, wie sie ist.
</translation>
    </message>
    <message>
        <source>Writes each line as it stands, in the %1 section.
</source>
        <translation>Schreibt jede Zeile so, wie sie ist, in den Abschnitt %1.
</translation>
    </message>
    <message>
        <source>Written now.</source>
        <translation>Wird derzeit geschrieben.</translation>
    </message>
    <message>
        <source>Leaves out %1 while set%2.
</source>
        <translation>Lässt %1 weg, solange es an ist%2.
</translation>
    </message>
    <message>
        <source>%1 is written now.</source>
        <translation>%1 wird derzeit geschrieben.</translation>
    </message>
    <message>
        <source>%1 is left out now.</source>
        <translation>%1 wird derzeit weggelassen.</translation>
    </message>
    <message>
        <source>%1 is not written now: %2.</source>
        <translation>%1 wird derzeit nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Writes %1%2.
</source>
        <translation>Schreibt %1%2.
</translation>
    </message>
    <message>
        <source>The module reads a key up to the first blank, so &quot;%1X&quot; would be two words; use a name without blanks.</source>
        <translation>Das Modul liest einen Schlüssel bis zum ersten Leerzeichen, „%1X“ wären also zwei Wörter; verwenden Sie einen Namen ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>A colour is six hexadecimal digits (RRGGBB); this value is not read as one.</source>
        <translation>Eine Farbe besteht aus sechs Hexadezimalziffern (RRGGBB); dieser Wert wird nicht als Farbe gelesen.</translation>
    </message>
    <message>
        <source>The module expects a number from 0 to %1; this value is out of range.</source>
        <translation>Das Modul erwartet eine Zahl von 0 bis %1; dieser Wert liegt außerhalb.</translation>
    </message>
</context>
<context>
    <name>PageRoster</name>
    <message>
        <source>Main Settings</source>
        <translation>Haupteinstellungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Label Hook</source>
        <translation>Label-Hook</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Task Main Settings</source>
        <translation>Task-Haupteinstellungen</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Icon Settings</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>SettingSearch</name>
    <message>
        <source>set</source>
        <translation>an</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 … (%2 lines)</source>
        <translation>%1 … (%2 Zeilen)</translation>
    </message>
    <message>
        <source>prefix of every key</source>
        <translation>Präfix jedes Schlüssels</translation>
    </message>
    <message>
        <source>each line as it stands</source>
        <translation>jede Zeile, wie sie ist</translation>
    </message>
</context>
<context>
    <name>StateSets</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Flashing</source>
        <translation>Blinkend</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
</context>
</TS>
