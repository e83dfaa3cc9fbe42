// The window's View menu and the sidebar name the four views alike, in
// English and in French: the menu's items are read from the program's own
// source and French catalogue, the sidebar's from the page's.

import { FluentBundle, FluentResource } from '@fluent/bundle';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { set_current_language } from '../i18n/language';
import { SECTIONS } from './sections';

const root = join(__dirname, '../../../../..');
const menu_source = readFileSync(join(root, 'apps/desktop/shell/application_menu.cpp'), 'utf8');
const menu_french = new FluentBundle('fr', { useIsolating: false });
menu_french.addResource(new FluentResource(readFileSync(join(root, 'core/i18n/fr/shell.menu.ftl'), 'utf8')));

// The label of the View menu's item that opens the view, as the menu shows it.
function menu_label(view: string, lang: 'en' | 'fr'): string {
  const item = new RegExp(`managed\\("go-${view}",\\s*i18n::localize\\("([^"]+)",\\s*"([^"]+)"\\)`).exec(menu_source);
  if (!item) throw new Error(`no View menu item go-${view}`);
  if (lang === 'en') return item[2];
  const message = menu_french.getMessage(item[1].replaceAll('.', '--'));
  return message?.value ? menu_french.formatPattern(message.value) : item[2];
}

afterEach(() => set_current_language('en'));

describe('the sections', () => {
  it.each(['en', 'fr'] as const)('are named in %s as the View menu names them', (lang) => {
    set_current_language(lang);
    for (const section of SECTIONS) {
      expect(section.label(), section.view).toBe(menu_label(section.view, lang));
    }
  });
});
