// The dialog that asks who is playing, over the window as the error box is: the names kept on this
// device to choose from, a field for a new one, and play with no name; every word is the game's, in
// its language. Closing it (Escape) answers "no name".

import { calls } from './protocol.js';

// The page's dialog, made on the first question: `post(call, arg)` hands the answer to the game.
export function createWhoIsPlaying({ document, post }) {
  let dialog = null;
  let answered = true;
  const parts = {};

  function make() {
    const element = (tag, properties = {}, parent = dialog) => parent.appendChild(Object.assign(document.createElement(tag), properties));
    dialog = document.body.appendChild(Object.assign(document.createElement('dialog'), { id: 'whoIsPlaying' }));
    dialog.setAttribute('aria-labelledby', 'whoTitle');
    parts.title = element('h2', { id: 'whoTitle' });
    const form = element('form', { method: 'dialog' });
    parts.question = element('p', { id: 'whoQuestion' }, form);
    parts.list = element('fieldset', { id: 'whoNames' }, form);
    parts.list.setAttribute('aria-labelledby', 'whoQuestion');
    const typed = element('p', {}, form);
    parts.label = element('label', { htmlFor: 'whoNewName', id: 'whoNewNameLabel' }, typed);
    parts.field = element('input', { type: 'text', id: 'whoNewName', maxLength: 40, autocomplete: 'off' }, typed);
    const buttons = element('p', { id: 'whoButtons' }, form);
    parts.play = element('button', { type: 'submit', id: 'whoPlay', value: 'play' }, buttons);
    parts.noName = element('button', { type: 'submit', id: 'whoNoName', value: 'none' }, buttons);
    // Typing a name chooses it over a name in the list; choosing one in the list empties the field.
    parts.field.addEventListener('input', () => {
      for (const radio of parts.list.querySelectorAll('input')) radio.checked = false;
    });
    parts.list.addEventListener('change', () => { parts.field.value = ''; });
    dialog.addEventListener('close', () => {
      if (answered) return;
      answered = true;
      const chosen = parts.list.querySelector('input:checked')?.value ?? parts.field.value.trim();
      if (dialog.returnValue === 'play' && chosen !== '') post(calls.whoIsPlaying, chosen);
      else post(calls.playWithNoName);
    });
  }

  return {
    // Shows the game's question ({ title, question, names, newNameLabel, playButton, noNameButton }).
    ask(question) {
      if (!dialog) make();
      parts.title.textContent = question.title;
      parts.question.textContent = question.question;
      parts.label.textContent = question.newNameLabel;
      parts.play.textContent = question.playButton;
      parts.noName.textContent = question.noNameButton;
      for (const old of parts.list.querySelectorAll('label')) old.remove();
      question.names.forEach((name, at) => {
        const label = parts.list.appendChild(document.createElement('label'));
        const radio = label.appendChild(Object.assign(document.createElement('input'), { type: 'radio', name: 'whoName', value: name }));
        radio.checked = at === 0;
        label.append(name);
      });
      parts.list.hidden = question.names.length === 0;
      parts.field.value = '';
      dialog.returnValue = '';
      answered = false;
      dialog.showModal();
      (parts.list.querySelector('input:checked') ?? parts.field).focus();
    },
  };
}
